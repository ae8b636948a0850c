/*
 * Turns the build's PRODUCT_ constants into strings, a fresh one for each call.
 */
#include "platform/Product.h"

namespace platform::Product {

std::string Name() {
    return PRODUCT_NAME;
}

std::string Identifier() {
    return PRODUCT_IDENTIFIER;
}

std::string Version() {
    return PRODUCT_VERSION;
}

}  // namespace platform::Product
