#include "users/UIAbout.h"

#include "project/WebProject.h"
#include "widgets/GUI_WidgetUtils.h"

#include "ui_UIAbout.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Height of the band at the bottom that keeps the dialog's own background behind the buttons.
constexpr int buttonBandHeight = 50;
// Over how many pixels the grey line above that band fades out.
constexpr int fadeHeight = 8;

} // namespace

UIAbout::UIAbout(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UIAbout>())
{
    m_ui->setupUi(this);
    GUI_WidgetUtils::fixDialogSize(this);
    // The installed version, else the one the program was built as.
    m_ui->lVersion->setText(m_ui->lVersion->text().arg(WebProject::applicationVersionText()));
    m_ui->lBuild->setText(QStringLiteral(" (build: %1)").arg(buildIdentifier()));
}

UIAbout::~UIAbout() = default;

QString UIAbout::buildIdentifier()
{
    return QStringLiteral(VELLORIA_BUILD_ID);
}

void UIAbout::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, w, h - buttonBandHeight);

    QLinearGradient fade(0, h - buttonBandHeight, 0, h - buttonBandHeight + fadeHeight);
    fade.setColorAt(0, QColor(192, 192, 192));
    fade.setColorAt(1, Qt::transparent);
    fade.setSpread(QGradient::PadSpread);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawRect(0, h - buttonBandHeight, w, buttonBandHeight);

    QDialog::paintEvent(event);
    painter.end();
}
