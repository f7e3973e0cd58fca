#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <atomic>
#include <memory>

class QPainter;
class WebProject;

// Fixed pictures of the shop blocks, drawn where the store's own rendering cannot be shown: a
// sample product list, the account line, the cart box and the currency box (the last three in
// the project's style), a loading animation per block and the product block's two size-hint
// handles. Also keeps the process-wide flag telling whether the store answered the editor.
// One object lives for one drawing call only.
class PrestaShopPainter : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        ProductBlock = 0,
        AccountBlock = 1,
        CartBlock = 2,
        CurrencyBlock = 3,
        ProductLoading = 4,
        CartLoading = 5,
        CurrencyLoading = 6,
        AccountLoading = 7,
        BottomHandle = 8,
        RightHandle = 9
    };

    // Draws the picture of the kind into rect; the project (the open one when null) gives the
    // style values. The painter's state is the same afterwards. Loading pictures are drawn on
    // the GUI thread only.
    static void paint(QPainter *painter, const QRect &rect, int kind, const QString &text,
                      Qt::Alignment alignment, QObject *project = nullptr);
    // The picture on a transparent image of rect's size.
    static QImage renderImage(const QRect &rect, int kind, QObject *project);
    // The picture as a CSS value holding a PNG data address; a picture of the same kind, size,
    // project, style values and interface language is drawn once.
    static QString pictureUrl(const QRect &rect, int kind, QObject *project);

    // A picture pictureUrl draws: its kind and the size of its drawing rectangle.
    struct Picture
    {
        QSize size;
        int kind;
    };
    // Whether pictureUrl has the picture drawn.
    static bool isPictureReady(const QRect &rect, int kind, QObject *project);
    // Draws those of the pictures pictureUrl has not drawn yet and no other thread is drawing,
    // and returns when every one is there.
    static void preparePictures(QList<Picture> pictures, QObject *project);

    // Written by the editor's blocks on the GUI thread, read by the page writers on the
    // generation thread.
    static bool isShopReachable() { return s_shopReachable.load(); }
    static void setShopReachable(bool reachable) { s_shopReachable.store(reachable); }

    // The part of rect the kind's picture covers; the null rectangle for an unknown kind.
    static QRect contentRect(const QRect &rect, int kind);

private:
    PrestaShopPainter(QPainter *painter, const QRect &rect, int kind, const QString &text,
                      Qt::Alignment alignment, QObject *project);

    // What a picture depends on: the kind, the size, the project, its style values and the
    // interface's language.
    static QString pictureKey(const QSize &size, int kind, QObject *project);
    static QString encodedPicture(const QImage &image);
    struct CachedPicture;
    static QHash<QString, std::shared_ptr<CachedPicture>> &pictureCache();
    // The entry of the picture, made when there is none.
    static std::shared_ptr<CachedPicture> cachedPicture(const QSize &size, int kind,
                                                        QObject *project);

    void draw();
    void drawProductBlock();
    void drawProductRow(const QRect &row, int index);
    void drawButton(const QRect &area, const QString &label);
    void drawWarning();
    void drawCartBlock();
    void drawAccountBlock();
    void drawCurrencyBlock();
    void drawLoading();
    void drawHandle(const QString &resource);
    void drawTiled(const QRect &area, const QImage &image);

    WebProject *project() const;
    // The colour of a property of the style group "general" of a style kind.
    QColor styleColor(int styleKind, const QString &name) const;
    // The configured picture of an image property, else the built-in one.
    QImage styleImage(int styleKind, const QString &name, const QString &builtIn) const;

    QPainter *m_painter;
    QPointer<QObject> m_project;
    QRect m_rect;
    int m_kind;
    QString m_text;
    Qt::Alignment m_alignment;

    static std::atomic<bool> s_shopReachable;
};
