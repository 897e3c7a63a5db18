#include "services/CommMethod.h"

#include "platform/net/reachability.h"

namespace lc {

bool CommMethod::SimpleCheckConnectionLost(std::string& error) {
    if (Network::Reachability() == NetworkReachability::NotReachable) {
        error = TEXT_CONNECTION_LOST;
        return true;
    }
    error.clear();
    return false;
}

}  // namespace lc
