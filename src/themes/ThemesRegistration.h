#pragma once

// Registers the site-wide files of the site's look (the settings script, the dialog style
// sheet) that every opened site gets, the overlay colour the shop style file copies and the
// access to the blog's e-mail flag; called once at start-up, before a site is opened.
void registerThemeSiteFiles();
