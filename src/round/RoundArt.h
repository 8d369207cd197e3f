// The pictures of the round screen, by resource path (see assets/README.md for their sizes).
#pragma once

namespace bingo::round_art {

inline constexpr const char* kCardFrame = "UI/Round/card_frame";
inline constexpr const char* kCell = "UI/Round/cell";
inline constexpr const char* kCellFree = "UI/Round/cell_free";
inline constexpr const char* kBingoMark = "UI/Round/bingo_mark";
inline constexpr const char* kLockOverlay = "UI/Round/lock_overlay";
inline constexpr const char* kLockIcon = "UI/Round/lock_icon";
inline constexpr const char* kHeaderTile = "UI/Round/header_tile";
inline constexpr const char* kTopBar = "UI/Round/top_bar";
inline constexpr const char* kTray = "UI/Round/tray";
inline constexpr const char* kHatch = "UI/Round/hatch";
inline constexpr const char* kHatchFlash = "UI/Round/hatch_flash";
inline constexpr const char* kBoard = "UI/Round/board";
inline constexpr const char* kBoardTab = "UI/Round/board_tab";
inline constexpr const char* kLitRing = "UI/Round/lit_ring";
inline constexpr const char* kDotOn = "UI/Round/dot_on";
inline constexpr const char* kDotOff = "UI/Round/dot_off";
inline constexpr const char* kArrowLeft = "UI/Round/arrow_left";
inline constexpr const char* kArrowRight = "UI/Round/arrow_right";
inline constexpr const char* kBarTrough = "UI/Round/bar_trough";
inline constexpr const char* kBarFill = "UI/Round/bar_fill";
inline constexpr const char* kPowerupSlot = "UI/Round/powerup_slot";
inline constexpr const char* kSparkle = "UI/Round/sparkle_ring";
inline constexpr const char* kRemedyPanel = "UI/Round/remedy_panel";
inline constexpr const char* kClock = "UI/Round/clock_button";
inline constexpr const char* kRocketButton = "UI/Round/rocket_button";
inline constexpr const char* kRocket = "UI/Loading/rocket";
inline constexpr const char* kOfferDialog = "UI/Round/offer_dialog";
inline constexpr const char* kBanner = "UI/Round/banner";
inline constexpr const char* kBannerRays = "UI/Round/banner_rays";
inline constexpr const char* kCountdownMark = "UI/Round/countdown_mark";
inline constexpr const char* kEgg = "UI/Round/egg";
inline constexpr const char* kButtonOptions = "UI/Round/button_options";
inline constexpr const char* kButtonHome = "UI/Round/button_home";
inline constexpr const char* kPagePill = "UI/Round/page_pill";
inline constexpr const char* kInfoPill = "UI/Round/info_pill";
inline constexpr const char* kButtonBuy = "UI/Common/button_primary";
inline constexpr const char* kButtonClose = "UI/Welcome/button_close";
inline constexpr const char* kCurrencyCoin = "Dynamic/Icon/icon_coin";
inline constexpr const char* kCurrencyChips = "Dynamic/Icon/icon_chips";

}  // namespace bingo::round_art
