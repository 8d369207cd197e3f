// The script command of the purchases, for headless runs:
//   buy PRODUCT_ID   buys a product as a screen would (the id in full, or only its suffix,
//                    such as 11kcoins); the store answers as the script has set it
#pragma once

namespace rt {
class HeadlessRunner;
}

namespace bingo {

void AddShopScriptCommands(rt::HeadlessRunner& runner);

}  // namespace bingo
