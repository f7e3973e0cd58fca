#pragma once

#include <QDialog>
#include <QString>

class PreviewPagesWidget;
class QDialogButtonBox;
class QHBoxLayout;
class QVBoxLayout;
class ResourcesPagesTreeView;

// The modal chooser of a page or master by its file name: the tree beside its snapshots. It
// cannot be accepted while a folder or nothing is chosen.
class GenericWebPagePickerControl : public QDialog
{
    Q_OBJECT

public:
    // Kind 2 lists the masters, any other kind the pages; key is preselected when listed.
    GenericWebPagePickerControl(QWidget *parent, int kind, const QString &key);

    QString selectedKey() const { return m_selectedKey; }
    ResourcesPagesTreeView *pageView() const { return m_pageView; }
    PreviewPagesWidget *pagePreview() const { return m_pagePreview; }

    static constexpr int masterKind = 2;

protected slots:
    void accept() override;
    void onTreeViewDoubleClicked();

private:
    QVBoxLayout *m_vboxLayout;
    QHBoxLayout *m_hboxLayout;
    ResourcesPagesTreeView *m_pageView;
    PreviewPagesWidget *m_pagePreview;
    QDialogButtonBox *m_buttonBox;
    QString m_selectedKey;
};
