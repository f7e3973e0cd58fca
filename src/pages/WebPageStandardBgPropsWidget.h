#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ImagePreview;
class PageBkProperties;
class QComboBox;
class WebProject;

namespace Ui {
class WebPageStandardBgPropsWidgetClass;
}

// The background of a page without a master, and of every master: colour, image with its
// repetition and alignment, static background, working-area size and footer page. Edits go
// straight into the properties given; images too large for mobile devices and static
// backgrounds are warned about.
class WebPageStandardBgPropsWidget : public QWidget
{
    Q_OBJECT

public:
    WebPageStandardBgPropsWidget(QWidget *parent, PageBkProperties *properties);
    ~WebPageStandardBgPropsWidget() override;

    ImagePreview *footerPreview() const;
    static constexpr int minimumSize = 100;
    // Above this many pixels a background image troubles mobile devices.
    static constexpr qint64 largestImagePixels = 2000000;

public slots:
    void onCheckWarningMessage();
    void onBackgroundChanged();
    void onEditWidthChanged(const QString &text);
    void onEditHeightChanged(const QString &text);
    void onWorkspaceWidthChange(int index);
    void onWorkspaceHeightChange(int index);
    void chooseFooterPage();
    void removeFooterPage();
    void checkboxCenteredChange(bool centered);
    void onBackgroundTypeActivated(int index);
    void checkboxStaticBackgroungChanged(bool on);

private:
    void applyWorkspaceWidth();
    void applyWorkspaceHeight();
    void updateFooterPreview();

    std::unique_ptr<Ui::WebPageStandardBgPropsWidgetClass> m_ui;
    QPointer<WebProject> m_project;
    PageBkProperties *m_bkProperties;
    QPointer<ImagePreview> m_footerPreview;
};
