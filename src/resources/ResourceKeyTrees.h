#pragma once

// Registers the site's pages and files trees with the editors that pick a key from a tree
// (ResourceKeyTree); called once at start-up.
void registerResourceKeyTrees();
