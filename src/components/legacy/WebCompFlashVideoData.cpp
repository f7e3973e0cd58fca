/*
 * Gives the shared player base the key order for video.
 */
#include "components/legacy/WebCompFlashVideoData.h"

WebCompFlashVideoData::WebCompFlashVideoData()
    : WebCompFlashPlayerData(FlashPlayerOptions::VideoOrder)
{}
