#pragma once

#include <QImage>
#include <QToolButton>

// Small icon-only tool button of the inspectors' toolbars, drawn from a skin folder of border
// and centre pictures. In a row (StylizedGroupButton) only the outer ends are rounded and the
// buttons in between are separated.
class StylizedButton : public QToolButton
{
    Q_OBJECT

public:
    enum SegmentFlag { FirstSegment = 1, LastSegment = 2 };

    // Height of a horizontal button, width of a vertical one.
    static constexpr int buttonThickness = 23;

    explicit StylizedButton(QWidget *parent = nullptr);

    void setSkinFolder(const QString &folder);
    QString skinFolder() const { return m_skinFolder; }
    void reloadSkin();
    void loadSkin(int state);

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_orientation; }
    void setSegmentFlags(int flags) { m_segmentFlags = flags; }
    int segmentFlags() const { return m_segmentFlags; }
    bool isFirstSegment() const { return m_segmentFlags & FirstSegment; }
    bool isLastSegment() const { return m_segmentFlags & LastSegment; }

    // Uses the picture as icon, with a white shadow below the symbol.
    void setEngravedIcon(const QPixmap &pixmap);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum Piece { StartPiece, CentrePiece, EndPiece };
    enum SkinState { NormalState, DownState };

    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_segmentFlags = FirstSegment | LastSegment;
    QString m_skinFolder;
    QImage m_skin[2][3];
};
