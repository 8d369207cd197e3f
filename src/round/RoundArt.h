// The pictures of the round screen, by resource path (assets/README.md gives their sizes, text
// areas and slot centres).
#pragma once

#include "runtime/core/Math.h"

namespace bingo::round_art {

// Dark ink for words on the light parts, and the dark edge of white words on bright art.
inline constexpr rt::Color kInk{0x2b / 255.0f, 0x17 / 255.0f, 0x45 / 255.0f, 1};
// The same colour as kInk at 85% opacity, so a little of the art shows through the edge.
inline constexpr rt::Color kOutline{0x2b / 255.0f, 0x17 / 255.0f, 0x45 / 255.0f, 0.85f};

// Paths are written without a file extension. They are plain character pointers, so compare them
// by content and not with ==.
inline constexpr const char* kCardFrame = "UI/Game/card_frame";
// The three cell pictures are separate resources, not tints of one; a change of cell size has to
// be made in each.
inline constexpr const char* kCell = "UI/Game/cell";
inline constexpr const char* kCellFree = "UI/Game/cell_free";
inline constexpr const char* kCellBingo = "UI/Game/cell_bingo";
inline constexpr const char* kCardLock = "UI/Game/card_lock";
inline constexpr const char* kBallTray = "UI/Game/ball_tray";
inline constexpr const char* kHatchLight = "UI/Game/hatch_light";
inline constexpr const char* kNumberBoard = "UI/Game/number_board";
inline constexpr const char* kNumberLit = "UI/Game/number_lit";
inline constexpr const char* kScoreBoard = "UI/Game/score_board";
inline constexpr const char* kStatusPanel = "UI/Game/status_panel";
inline constexpr const char* kStatusTab = "UI/Game/status_tab";
// The on and off dots are a pair; keep their sizes equal so that a dot does not shift when its
// picture is swapped.
inline constexpr const char* kDotOn = "UI/Game/dot_on";
inline constexpr const char* kDotOff = "UI/Game/dot_off";
inline constexpr const char* kArrowLeft = "UI/Game/arrow_left";
inline constexpr const char* kArrowRight = "UI/Game/arrow_right";
inline constexpr const char* kPageSwitch = "UI/Game/page_switch";
inline constexpr const char* kPowerupBoard = "UI/Game/powerup_board";
inline constexpr const char* kPowerupBarFill = "UI/Game/powerup_bar_fill";
inline constexpr const char* kPowerupEmpty = "UI/Game/powerup_empty";
inline constexpr const char* kSpark = "UI/Game/spark";
inline constexpr const char* kBallsLeft = "UI/Game/balls_left";
inline constexpr const char* kRemedyPanel = "UI/Game/remedy_panel";
inline constexpr const char* kRocketButton = "UI/Game/rocket_button";
inline constexpr const char* kRocketFlight = "UI/Game/rocket_flight";
inline constexpr const char* kOfferExtraBall = "UI/Game/offer_extra_ball";
inline constexpr const char* kOfferRocket = "UI/Game/offer_rocket";
// Not a complete path: a suffix has to be appended before it names a picture.
inline constexpr const char* kBingoBannerPrefix = "UI/Game/bingo_";
// Each countdown step has its own full path, unlike the banners, which share a prefix.
inline constexpr const char* kCountdown3 = "UI/Game/countdown_3";
inline constexpr const char* kCountdown2 = "UI/Game/countdown_2";
inline constexpr const char* kCountdown1 = "UI/Game/countdown_1";
inline constexpr const char* kCountdownGo = "UI/Game/countdown_go";
inline constexpr const char* kEggIcon = "UI/Game/egg_icon";
inline constexpr const char* kButtonOptions = "UI/Game/button_options";
inline constexpr const char* kButtonEnd = "UI/Game/button_end";
// This picture and the next lie outside UI/Game. The golden egg dialog uses both by the same
// literal paths, so moving or redrawing them affects that dialog as well.
inline constexpr const char* kButtonBuy = "UI/Common/button_primary";
inline constexpr const char* kButtonClose = "UI/Welcome/button_close";

}  // namespace bingo::round_art
