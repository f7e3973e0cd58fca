/*
 * Enters the component classes of the older page format, and the classes of their per-language
 * data, in the XML mapping registry under their names. XmlMapping::createInstance makes objects
 * from such names, so a class without an entry cannot be created that way. Each entry pairs a type
 * with a string spelling the same name, and the compiler does not notice when the two disagree.
 * The function has to run before the first older page is read; besides the entries it prepares one
 * shared pattern.
 */
#include "components/legacy/LegacyXmlClasses.h"

#include "components/legacy/ImageGalleryLanguageDependantData.h"
#include "components/legacy/LanguageDependantDataAdvButton.h"
#include "components/legacy/LanguageDependantDataButton.h"
#include "components/legacy/LanguageDependantDataForm.h"
#include "components/legacy/LanguageDependantDataFormV3.h"
#include "components/legacy/LanguageDependantDataImage.h"
#include "components/legacy/LanguageDependantDataPhotoAlbum.h"
#include "components/legacy/LanguageDependantDataRichText.h"
#include "components/legacy/LanguageDependantDataText.h"
#include "components/legacy/WebCompAdvButtonData.h"
#include "components/legacy/WebCompAnchorData.h"
#include "components/legacy/WebCompBlogData.h"
#include "components/legacy/WebCompButtonData.h"
#include "components/legacy/WebCompColorizedZoneData.h"
#include "components/legacy/WebCompCounterData.h"
#include "components/legacy/WebCompDynamicMenuData.h"
#include "components/legacy/WebCompFlashData.h"
#include "components/legacy/WebCompFlashSoundData.h"
#include "components/legacy/WebCompFlashVideoData.h"
#include "components/legacy/WebCompFormData.h"
#include "components/legacy/WebCompFormDataV3.h"
#include "components/legacy/WebCompFrameData.h"
#include "components/legacy/WebCompGalleryData.h"
#include "components/legacy/WebCompHTMLData.h"
#include "components/legacy/WebCompImageData.h"
#include "components/legacy/WebCompPhotoAlbumData.h"
#include "components/legacy/WebCompRichTextData.h"
#include "components/legacy/WebCompSlideshowData.h"
#include "components/legacy/WebCompSoundData.h"
#include "components/legacy/WebCompTextData.h"
#include "components/legacy/WebCompVideoData.h"
#include "components/legacy/WebCompVideoDataV3.h"
#include "components/shared/HtmlCodeItem.h"
#include "core/xml/XmlMappingRegistration.h"

void registerLegacyXmlClasses()
{
    // The string is what className() returns for this class, so the two must be changed together.
    XmlMappingRegistration::add<LanguageDependantDataImage>(
        QStringLiteral("LanguageDependantDataImage"));
    XmlMappingRegistration::add<WebCompImageData>(QStringLiteral("WebCompImageData"));
    XmlMappingRegistration::add<LanguageDependantDataForm>(
        QStringLiteral("LanguageDependantDataForm"));
    XmlMappingRegistration::add<WebCompFormData>(QStringLiteral("WebCompFormData"));
    // The suffix is part of the name: WebCompFormData and WebCompFormDataV3 are separate entries,
    // as are WebCompVideoData and WebCompVideoDataV3 below, and a name selects exactly one of
    // them.
    XmlMappingRegistration::add<WebCompFormDataV3>(QStringLiteral("WebCompFormDataV3"));
    // This class differs from LanguageDependantDataForm only in className() and inherits its
    // "labels" key. It still needs its own entry, as the entry of a base class does not cover the
    // names of derived ones.
    XmlMappingRegistration::add<LanguageDependantDataFormV3>(
        QStringLiteral("LanguageDependantDataFormV3"));
    XmlMappingRegistration::add<WebCompDynamicMenuData>(QStringLiteral("WebCompDynamicMenuData"));
    XmlMappingRegistration::add<WebCompColorizedZoneData>(
        QStringLiteral("WebCompColorizedZoneData"));
    XmlMappingRegistration::add<WebCompFrameData>(QStringLiteral("WebCompFrameData"));
    // The marker expression is built here, once, before pages are read on other threads.
    HtmlCodeItem::internUrlPattern();
    XmlMappingRegistration::add<WebCompHTMLData>(QStringLiteral("WebCompHTMLData"));
    XmlMappingRegistration::add<WebCompCounterData>(QStringLiteral("WebCompCounterData"));
    // Creation by name passes no constructor arguments. This class cannot be copied, but it does
    // declare a default constructor, which must stay.
    XmlMappingRegistration::add<LanguageDependantDataText>(
        QStringLiteral("LanguageDependantDataText"));
    XmlMappingRegistration::add<WebCompTextData>(QStringLiteral("WebCompTextData"));
    XmlMappingRegistration::add<LanguageDependantDataAdvButton>(
        QStringLiteral("LanguageDependantDataAdvButton"));
    XmlMappingRegistration::add<WebCompAdvButtonData>(QStringLiteral("WebCompAdvButtonData"));
    // Only the list class is entered. Its LanguageDependantDataPhotoAlbumItem elements are held by
    // value in a vector of that exact type, so no name is needed to choose their class.
    XmlMappingRegistration::add<LanguageDependantDataPhotoAlbum>(
        QStringLiteral("LanguageDependantDataPhotoAlbum"));
    XmlMappingRegistration::add<WebCompPhotoAlbumData>(QStringLiteral("WebCompPhotoAlbumData"));
    XmlMappingRegistration::add<WebCompFlashSoundData>(QStringLiteral("WebCompFlashSoundData"));
    XmlMappingRegistration::add<WebCompFlashVideoData>(QStringLiteral("WebCompFlashVideoData"));
    // One item class serves the texts, blogs and buttons of the oldest format, so all three depend
    // on this entry, although it stands ahead of that group.
    XmlMappingRegistration::add<LanguageDependantDataRichText>(
        QStringLiteral("LanguageDependantDataRichText"));
    XmlMappingRegistration::add<WebCompVideoDataV3>(QStringLiteral("WebCompVideoDataV3"));
    // The oldest format's classes.
    XmlMappingRegistration::add<WebCompRichTextData>(QStringLiteral("WebCompRichTextData"));
    XmlMappingRegistration::add<WebCompSlideshowData>(QStringLiteral("WebCompSlideshowData"));
    // As with the photo album, the GalleryItemComment elements are held by value and have no entry
    // of their own.
    XmlMappingRegistration::add<ImageGalleryLanguageDependantData>(
        QStringLiteral("ImageGalleryLanguageDependantData"));
    XmlMappingRegistration::add<WebCompGalleryData>(QStringLiteral("WebCompGalleryData"));
    XmlMappingRegistration::add<WebCompVideoData>(QStringLiteral("WebCompVideoData"));
    XmlMappingRegistration::add<WebCompSoundData>(QStringLiteral("WebCompSoundData"));
    // Not interchangeable with LanguageDependantDataAdvButton: this one stores a single "text"
    // key, the other a label and a tooltip.
    XmlMappingRegistration::add<LanguageDependantDataButton>(
        QStringLiteral("LanguageDependantDataButton"));
    XmlMappingRegistration::add<WebCompButtonData>(QStringLiteral("WebCompButtonData"));
    XmlMappingRegistration::add<WebCompBlogData>(QStringLiteral("WebCompBlogData"));
    XmlMappingRegistration::add<WebCompAnchorData>(QStringLiteral("WebCompAnchorData"));
    // A further older class needs an entry here and its header included above, since add takes the
    // type itself as template argument.
    XmlMappingRegistration::add<WebCompFlashData>(QStringLiteral("WebCompFlashData"));
}
