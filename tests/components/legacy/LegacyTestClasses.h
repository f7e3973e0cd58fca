#pragma once

// The classes of the tests of the older page format: the current component families, the older
// classes, and stand-ins under the real names for the current players, which no family holds
// yet (each family that brings one replaces its stand-in here).
#include "components/button/ButtonXmlClasses.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/image/ImageXmlClasses.h"
#include "components/legacy/LegacyXmlClasses.h"
#include "components/media/MediaXmlClasses.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/text/TextXmlClasses.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/HyperLink.h"
#include "project/ProjectXmlClasses.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/TlvxColor.h"

// The navigation bar of the current players, by its stored keys.
class TestNavbarDesign : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("color_progressbar"), progressBar);
        xmlMap(ctx, QStringLiteral("color_progress_cursor"), progressCursor);
        xmlMap(ctx, QStringLiteral("main_col_icon"), icon);
        xmlMap(ctx, QStringLiteral("main_col_icon_over"), iconOver);
        xmlMap(ctx, QStringLiteral("nav_bg_col_1"), background1);
        xmlMap(ctx, QStringLiteral("nav_bg_col_2"), background2);
        xmlMap(ctx, QStringLiteral("nav_border_col"), border);
        xmlMap(ctx, QStringLiteral("nav_col_separator"), separator);
        xmlMap(ctx, QStringLiteral("is_visible"), visible);
        xmlMap(ctx, QStringLiteral("show_navbar_automatically"), showAutomatically);
        xmlMap(ctx, QStringLiteral("nav_display_button_gradient"), buttonGradient);
        xmlMap(ctx, QStringLiteral("nav_display_vol_control"), volumeControl);
    }

    TlvxColor progressBar{QColor(Qt::black)};
    TlvxColor progressCursor{QColor(Qt::black)};
    TlvxColor icon{QColor(Qt::black)};
    TlvxColor iconOver{QColor(Qt::black)};
    TlvxColor background1{QColor(Qt::black)};
    TlvxColor background2{QColor(Qt::black)};
    TlvxColor border{QColor(Qt::black)};
    TlvxColor separator{QColor(Qt::gray)};
    bool visible = false;
    bool showAutomatically = false;
    bool buttonGradient = true;
    bool volumeControl = true;
};

// The player record of the current sound ("data") and video ("data", with type and online code).
class TestPlayerRecord : public XmlMapping
{
public:
    explicit TestPlayerRecord(bool video)
        : isVideo(video)
    {}

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        if (isVideo) {
            xmlMap(ctx, QStringLiteral("type"), type);
            xmlMap(ctx, QStringLiteral("online_code"), onlineCode);
        }
        xmlMap(ctx, QStringLiteral("option_autoplay"), autoplay);
        xmlMap(ctx, QStringLiteral("option_loop"), loop);
        xmlMap(ctx, QStringLiteral("default_volume"), volume);
        xmlMap(ctx, QStringLiteral("file"), file);
        xmlMap(ctx, QStringLiteral("navbar_graphic"), navbar);
    }

    bool isVideo;
    int type = 0;
    QString onlineCode;
    bool autoplay = false;
    bool loop = false;
    int volume = 100;
    HyperLink file;
    TestNavbarDesign navbar;
};

template<bool Video> class TestPlayer : public TlvxDataGeneric
{
public:
    QString className() const override
    {
        return Video ? QStringLiteral("TlvxDataVideo") : QStringLiteral("TlvxDataSound");
    }
    void xmlSerializeData(XmlMappingContext *ctx) override
    {
        TlvxDataGeneric::xmlSerializeData(ctx);
        xmlMap(ctx, QStringLiteral("data"), record);
    }

    TestPlayerRecord record{Video};
};

using TestSound = TestPlayer<false>;
using TestVideo = TestPlayer<true>;

// Everything the older pages need; without the image family when withImage is false.
inline void registerLegacyTestClasses(bool withImage = true)
{
    registerProjectXmlClasses();
    registerTextXmlClasses();
    if (withImage)
        registerImageXmlClasses();
    registerButtonXmlClasses();
    registerPhotoAlbumXmlClasses();
    registerMediaXmlClasses();
    registerMenuXmlClasses();
    registerFormsXmlClasses();
    registerLegacyXmlClasses();
    XmlMappingRegistration::add<TestSound>(QStringLiteral("TlvxDataSound"));
    XmlMappingRegistration::add<TestVideo>(QStringLiteral("TlvxDataVideo"));
}
