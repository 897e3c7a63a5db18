#pragma once
// The pop-up layouts and the waiting indicator: the generic message boxes
// ("UI/Popup/Popup_..."), the result screens, the shop's buy dialog, the
// promotion pop-ups with their animated pictures, and "UI/Common/Indicator".

namespace lc {

inline constexpr const char* kIndicatorResource = "UI/Common/Indicator";

void RegisterPopupContent();

// Parts, each registered by RegisterPopupContent.
void RegisterMessagePopups();
void RegisterResultPopups();
void RegisterOfferPopups();
void RegisterPromotionPictures();
void RegisterIndicator();
void RegisterStoreNotice();  // "UI/Common/StoreNotice" (StoreNoticePrefab.cpp)

}  // namespace lc
