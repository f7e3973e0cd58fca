/*
 * Gives the shared player base the key order for sound.
 */
#include "components/legacy/WebCompFlashSoundData.h"

WebCompFlashSoundData::WebCompFlashSoundData()
    : WebCompFlashPlayerData(FlashPlayerOptions::SoundOrder)
{}
