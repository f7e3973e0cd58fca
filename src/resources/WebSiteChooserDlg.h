#pragma once

#include <QDialog>
#include <QItemSelection>
#include <QString>

#include <memory>

class ResourcesPagesTreeView;

namespace Ui {
class WebSiteChooserDlgClass;
}

// Lets the user pick the model a new site starts from, among the model sites installed with the
// program: a tree of their names beside thumbnails of their home pages. Nothing is copied here;
// the caller makes the site from selectedSitePath().
class WebSiteChooserDlg : public QDialog
{
    Q_OBJECT

public:
    WebSiteChooserDlg(QWidget *parent, const QString &title);
    ~WebSiteChooserDlg() override;

    // The chosen model's folder, without a trailing separator.
    QString selectedSitePath() const { return m_libraryFolder + m_selectedKey; }
    ResourcesPagesTreeView *projectTree() const { return m_projectTree; }

protected slots:
    void onProjectTreeViewDoubleClicked();
    void onPreviewSelectionChanged(const QItemSelection &selected,
                                   const QItemSelection &deselected);
    void accept() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::WebSiteChooserDlgClass> m_form;
    QString m_selectedKey;
    QString m_libraryFolder;
    ResourcesPagesTreeView *m_projectTree;
};
