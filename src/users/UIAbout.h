#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UIAbout;
}

// The program's about box: its picture, credits, version and build revision, at a fixed size.
// It reads nothing of the user's profile and changes nothing.
class UIAbout : public QDialog
{
    Q_OBJECT

public:
    explicit UIAbout(QWidget *parent = nullptr);
    ~UIAbout() override;

    // The revision the program was built from, as set when it was configured.
    static QString buildIdentifier();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::UIAbout> m_ui;
};
