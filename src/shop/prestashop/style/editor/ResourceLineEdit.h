#pragma once

#include "editor/PickerImageWidget.h"

#include <QLineEdit>

class QToolButton;

// A field holding the name of an image of the site's library, with a button inside it that
// opens the library's image chooser.
class ResourceLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    // The same chooser as the image pickers': the chosen name, empty when cancelled.
    using ImageChooser = PickerImageWidget::ImageChooser;

    explicit ResourceLineEdit(QWidget *parent = nullptr);

    // The chooser is installed by the resources area at start-up; without one a click chooses
    // nothing.
    static void setImageChooser(const ImageChooser &chooser);

    QToolButton *button() const { return m_button; }

public slots:
    void chooseResource();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_button;
};
