#pragma once

// Registers the site-wide files of the site's look (the settings script, the dialog style
// sheet) that every opened site gets, and the overlay colour the shop style file copies; called
// once at start-up, before a site is opened.
void registerThemeSiteFiles();
