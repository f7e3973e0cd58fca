#pragma once

// Registers the shop blocks' modules and general sheets; called once at start-up.
void registerPrestaShopEditorClasses();
