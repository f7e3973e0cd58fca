#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TlvxDataImage;
class TlvxModuleImage;
class WebProject;
class WysiwygComponent;
class WysiwygTlvxScene;
class WysiwygTolvexView;

// A site of two languages (fr, en) opened as the current project in a temporary folder, with a
// page editor view whose inspector holds the image sheets.
class ImageEditorTestSite
{
public:
    ImageEditorTestSite();
    ~ImageEditorTestSite();

    // Registers the classes, copies and opens the site and builds the view; false on failure.
    bool open();
    WebProject *project() const { return m_project.get(); }
    WysiwygTolvexView *view() const { return m_view.get(); }
    WysiwygTlvxScene *scene() const;
    QString imagesPath() const;
    QString sitePath() const { return m_dir.path() + QStringLiteral("/site/"); }
    QString tempPath() const { return m_dir.path(); }

    // A picture of one colour written into the images folder under key.
    bool addPicture(const QString &key, const QSize &size, const QColor &color,
                    const char *format = nullptr) const;
    static bool writePicture(const QString &path, const QSize &size, const QColor &color,
                             const char *format = nullptr);

    // An image component placed on the page (no undo step), set up by setup before it is built.
    WysiwygComponent *addImage(const QPoint &pos, const QSize &size, const QString &key,
                               const std::function<void(TlvxDataImage &)> &setup = {});
    static TlvxModuleImage *module(WysiwygComponent *item);
    static TlvxDataImage *data(WysiwygComponent *item);
    // Waits until the module's newest reload has shown its picture.
    static bool waitForPicture(TlvxModuleImage *module);
    // The component painted by its module alone, on a transparent picture of its size.
    static QImage paintModule(WysiwygComponent *item);

    QString language = QStringLiteral("fr");

private:
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
};
