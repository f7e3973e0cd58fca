#pragma once

// Registers the site-wide file containers that every opened site gets (server access and
// password files, common messages script, robots.txt, the global and common PHP files); called once
// at start-up, before a site is opened.
void registerGenerationSiteFiles();
