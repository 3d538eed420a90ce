#include "form_json.h"
namespace bitorama {
std::string FormJson() {
    return "{}";
}
} // namespace bitorama
