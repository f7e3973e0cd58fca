#pragma once

#include "resources/PreviewImageEntry.h"

#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QTimer>
#include <QVector>

class AsyncImageLoader;
class PreviewImageItem;
class VirtualTreeView;
class VirtualTreeViewItem;

// Thumbnails with captions of the files of a tree's current folder, decoded in the background;
// its selection and the tree's follow each other, each side passing on only the changes made
// while it has the keyboard focus (or forced ones). An owner may show its own entries instead.
class PreviewImagesWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PreviewImagesWidget(QWidget *parent = nullptr);

    // Item size; the thumbnail takes all of it but the 20 pixels of the caption.
    void setThumbnailSize(const QSize &size);
    QSize thumbnailSize() const { return m_itemSize; }
    void setSynchronizedTreeView(VirtualTreeView *tree);
    // The next setEntries rebuilds, even for the same source.
    void resetDisplayedSource();
    // Whether the entries of the source are shown (and no reset came since).
    bool isShowing(const void *source) const
    {
        return m_sourceShown && source == m_displayedSource;
    }
    // Shows the entries made from the source; false when that source is shown already.
    bool setEntries(const QVector<PreviewImageEntry> &entries, const void *source);
    void selectKeys(const QStringList &keys);
    QStringList selectedKeys() const;
    PreviewImageItem *itemByKey(const QString &key) const;
    void setCustomPainting(bool custom);
    // JPEG photos are decoded at a reduced scale (on by default).
    void setFastJpeg(bool fast) { m_fastJpeg = fast; }
    AsyncImageLoader *loader() const { return m_loader; }

signals:
    void virtualItemSelectionChanged();
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();

public slots:
    virtual void refreshImageItem(QString key);
    // The thumbnail of key shows name as its caption.
    void renameItem(const QString &key, const QString &name);
    void onSynchronizedTreeViewSelectionChanged(bool force);
    void onSynchronizedTreeViewSelectionChanged();

protected slots:
    void onTemporizedItemDoubleClicked();
    void onItemDoubleClicked(QListWidgetItem *it);
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void startLoading();
    void finishLoading();
    void loaded(QString key, QImage img);
    void onPreviewImagesSelectionChanged();

protected:
    virtual void initItem(const PreviewImageEntry &entry, PreviewImageItem *item);
    virtual void entryFromTreeItem(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry);
    // The picture file of a thumbnail about to be shown; an owner may find it only then.
    virtual QString thumbnailFile(PreviewImageItem *item);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString caption(const QString &text);
    void paintItem(QPainter &painter, QListWidgetItem *item, bool selected);

    QTimer m_loadingTimer;
    AsyncImageLoader *m_loader;
    // The keys of the thumbnails asked for since the entries were set: only thumbnails
    // scrolled into view (or about to be) are decoded.
    QSet<QString> m_requested;
    const void *m_displayedSource = nullptr;
    bool m_sourceShown = false;
    QPointer<VirtualTreeView> m_tree;
    QSize m_iconSize{100, 80};
    QSize m_itemSize{100, 100};
    bool m_customPainting = false;
    bool m_mouseHeld = false;
    bool m_fastJpeg = true;
};
