#pragma once

// How the shop's prices carry tax (the checked mode of the taxes tab).
enum TvaMode { TVA_MODE_NONE = 0, TVA_MODE_IN_PRICE = 1, TVA_MODE_IN_FINAL_PRICE = 2 };

// The tax kind of one country: none, a rate of its own, or the shop's default tax.
enum TvaType { TVA_NONE = 0, TVA_PERSONALIZED = 1, TVA_DEFAULT = 2 };

// The tax of one country while the taxes tab edits it: the value is the rate in percent for
// TVA_PERSONALIZED, -1 for TVA_DEFAULT and 0 for TVA_NONE.
struct TvaProperties
{
    int type = TVA_NONE;
    double value = 0;
};
