#pragma once

// Gives every project a shop synchroniser that follows the site's opening and closing and the
// shop's configuration file among its site files, and registers the shop blocks' data classes;
// gives the pages of a generated site the shop's head declaration; called once at start-up,
// before the first project is made.
void registerPrestaShopHooks();
