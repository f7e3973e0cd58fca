#pragma once

#include <QString>

// One thumbnail to show: its caption, the resource key it stands for and the image to load.
class PreviewImageEntry
{
public:
    QString text;
    QString key;
    QString imagePath;
};
