#pragma once

#include <QDialog>

#include <memory>

class PSCustomizationPage;
class QAbstractButton;

namespace Ui {
class PSCustomizationDialog;
}

// Edits the style groups of the four shop blocks, a tab each, on copies of the open project's
// lists: OK writes all four back, marks the published style file, saves the project and
// redraws the page's shop blocks; Cancel changes nothing.
class PSCustomizationDialog : public QDialog
{
    Q_OBJECT

public:
    // The tab of styleKind is shown (Product for a kind no tab has); layout is selected on the
    // product page.
    PSCustomizationDialog(int styleKind, const QString &layout, QWidget *parent = nullptr);
    ~PSCustomizationDialog() override;

    // The style kind of a tab; 0 (cart) for an index no tab has.
    static int tabStyleKind(int tab);

    int currentIndex() const;
    PSCustomizationPage *currentPage() const;

public slots:
    void accept() override;

private slots:
    void on_twPages_currentChanged(int index);
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    PSCustomizationPage *page(int tab) const;

    std::unique_ptr<Ui::PSCustomizationDialog> m_ui;
};
