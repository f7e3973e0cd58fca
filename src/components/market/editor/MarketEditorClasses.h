#pragma once

// Registers the catalogue's editor module and inspector sheets and loads its pictures; the
// program calls it at start-up beside the other areas' registrations.
void registerMarketEditorClasses();
