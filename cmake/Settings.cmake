# Deployment settings: addresses, store and ad identifiers, keys. They are build settings with
# neutral development defaults, turned into one generated header; the code holds none of them.
set(BINGO_PRODUCT_NAME "Bingo Stars" CACHE STRING "Product name shown by the platform")
set(BINGO_APP_ID "com.example.bingo" CACHE STRING
    "Store application (package) identifier; every store product id begins with it")
set(BINGO_TERMS_URL "https://example.com/terms" CACHE STRING "Terms-of-service page")
set(BINGO_PRIVACY_URL "https://example.com/privacy" CACHE STRING "Privacy-policy page")
set(BINGO_SERVER_TIME_URL "https://example.com/time" CACHE STRING "Network time service")
set(BINGO_APP_URL_SELF "market://details?id=com.example.bingo" CACHE STRING "Store link of the game")
set(BINGO_APP_URL_SELF_HTTP "https://example.com/store/bingo" CACHE STRING "Web form of the store page")
set(BINGO_QUIT_PROMO_URL "https://example.com/store/more-games" CACHE STRING
    "Store page of the maker's other games, offered by the quit dialog's picture")
# The development default of the offer-wall switch never leaves the machine, so that test runs
# reach no network; a deployment names the publisher's file.
set(BINGO_OFFERWALL_SWITCH_URL "https://localhost/offerwall" CACHE STRING
    "Remote offer-wall switch file")
set(BINGO_OFFERWALL_KEY "offerwall-development-key" CACHE STRING "Offer-wall key")
set(BINGO_AD_UNIT_INTERSTITIAL "test-interstitial" CACHE STRING "Interstitial ad unit")
set(BINGO_AD_UNIT_REWARDED "test-rewarded" CACHE STRING "Rewarded ad unit")
set(BINGO_DEBUG_CONSOLE_CODE "000000" CACHE STRING "Code that opens the debug console")
set(BINGO_FEEDBACK_MAIL "support@example.com" CACHE STRING "Feedback mail address")
# The Android host: its bridge class (simple name SDKManager), its billing plug-in class (static
# InitGoogleIAP, Pay, TryQueryPurchasesInApp and ConsumePurchase; see the README's host table),
# the static native method of the bridge class through which host messages reach the game, and
# the billing plug-in's own configuration text (handed over at start).
set(BINGO_ANDROID_HOST_CLASS "com.example.bingo.SDKManager" CACHE STRING
    "Fully qualified name of the Android host's bridge class")
set(BINGO_ANDROID_BILLING_CLASS "com.example.bingo.GoogleIAP" CACHE STRING
    "Fully qualified name of the Android billing plug-in class")
set(BINGO_ANDROID_HOST_MESSAGE_METHOD "OnHostMessage" CACHE STRING
    "Static native method of the bridge class that hands a host message to the game")
# The host's plug-in of the primary ad network (consent, interstitials, rewarded videos) and
# its offer-wall plug-in; the second ad network lives on the host's activity.
set(BINGO_ANDROID_ADS_CLASS "com.example.bingo.MobileAds" CACHE STRING
    "Fully qualified name of the Android plug-in class of the primary ad network")
set(BINGO_ANDROID_OFFERWALL_CLASS "com.example.bingo.OfferWall" CACHE STRING
    "Fully qualified name of the Android plug-in class of the offer wall")
set(BINGO_BILLING_CONFIG "" CACHE STRING "Configuration text of the billing plug-in")
set(BINGO_SAVE_KEY "devkey0123456789abcdefghijklmnop" CACHE STRING
    "Save-file key: 32 lowercase letters and digits")

string(LENGTH "${BINGO_SAVE_KEY}" _bingo_key_len)
if(NOT _bingo_key_len EQUAL 32 OR NOT BINGO_SAVE_KEY MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "BINGO_SAVE_KEY must be 32 characters of lowercase letters and digits")
endif()

configure_file(${CMAKE_SOURCE_DIR}/src/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
