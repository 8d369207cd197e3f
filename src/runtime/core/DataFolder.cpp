/*
 * Fetches the shared DataFolder from the global registry.
 */
#include "runtime/core/DataFolder.h"

#include "runtime/core/Registry.h"

namespace rt {

DataFolder& Data() {
    return Registry::Global().Get<DataFolder>();
}

}  // namespace rt
