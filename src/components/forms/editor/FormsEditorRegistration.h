#pragma once

// Registers the editor modules and inspector sheets of the form components.
void registerFormsEditor();
