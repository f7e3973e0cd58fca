#pragma once

// The shop's compiled-in pictures (":/prestashop/..." and the icons of its forms), loaded on
// first use: a static build of the library registers them only when asked.
namespace PrestaShopPictures {
void ensureLoaded();
}
