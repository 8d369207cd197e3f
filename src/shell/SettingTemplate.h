// The template of the settings dialog, "Prefabs/SettingPanel".
#pragma once

namespace rt {
class Templates;
}

namespace bingo {

void RegisterSettingTemplate(rt::Templates& templates);

}  // namespace bingo
