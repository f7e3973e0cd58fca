#pragma once

// Gives the page editor the page properties and language transfer dialogs.
void installPageDialogs();
