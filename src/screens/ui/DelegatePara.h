#pragma once
// A deferred call with its arguments, handed to a routine that runs it later
// (a fade runs the scene switch once the screen is covered). The arguments are
// boxed so that one type serves every call:
//
//   DelegatePara next([](std::vector<std::any>& args) { Go(std::any_cast<Scene>(args[0])); },
//                     {std::any(Scene::Lobby)});
//   FadeController::Instance()->FadeInStart(std::move(next), Color::white(), 1.5f, 1.5f, 0);
//
// A default-made DelegatePara is "no call": Work() does nothing.

#include <any>
#include <functional>
#include <utility>
#include <vector>

namespace lc {

struct DelegatePara {
    using Function = std::function<void(std::vector<std::any>&)>;

    Function Func;
    std::vector<std::any> paraList;

    DelegatePara() = default;
    explicit DelegatePara(Function func, std::vector<std::any> args = {})
        : Func(std::move(func)), paraList(std::move(args)) {}

    bool HasWork() const { return static_cast<bool>(Func); }
    // Func(paraList); nothing without a function.
    void Work() {
        if (Func) Func(paraList);
    }
};

}  // namespace lc
