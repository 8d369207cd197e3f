/*
 * Registers the "buy" command as two functions: one checks the form of the argument, the other
 * sends the purchase through IAP, as a screen does.
 */
#include "shop/ShopScriptCommands.h"

#include "BuildSettings.h"
#include "runtime/headless/HeadlessRunner.h"
#include "shop/IAP.h"

namespace bingo {

void AddShopScriptCommands(rt::HeadlessRunner& runner) {
    runner.AddCommand(
        {"buy",
         [](const std::string& arguments, std::string* whyNot) {
             if (!arguments.empty() && arguments.find_first_of(" \t") == std::string::npos) {
                 return true;
             }
             *whyNot = "buy needs one product id";
             return false;
         },
         [](const std::string& arguments, std::ostream&, std::string* whyNot) {
             IAP* iap = IAP::Find();
             if (!iap || !iap->Started()) {
                 *whyNot = "the purchases are not started yet (the lobby starts them)";
                 return false;
             }
             // A dot marks a full id: "11kcoins" gets kAppId and a dot in front, while an id with
             // a dot is passed on as it is.
             const bool suffixOnly = arguments.find('.') == std::string::npos;
             iap->IAP_BuyProductID(suffixOnly ? std::string(settings::kAppId) + "." + arguments
                                              : arguments);
             // True means only that the purchase was asked for; no callback is given, so its
             // result is not reported here.
             return true;
         }});
}

}  // namespace bingo
