#pragma once

// The shop's compiled-in pictures (":/prestashop/..."), loaded on first use: a static build of
// the library registers them only when asked.
namespace PrestaShopPictures {
void ensureLoaded();
}
