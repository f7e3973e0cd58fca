#pragma once

#include "themes/ColorHarmony.h"
#include "widgets/ThemePalette.h"

#include <QColor>
#include <QDialog>

#include <array>

class HarmonyCircleWidget;
class PickerColorWidget;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QSlider;
class StylizedButton;
class StylizedGroupButton;

// The site's five theme colours: set one by one, or derived from the reference colour (the
// third) by a harmony rule tuned by a coefficient and a black level, or recalled from the
// user's favourite harmonies. The dialog writes only the favourites file; the caller stores
// colorHarmony() when it is accepted.
class WebThemeEditor : public QDialog
{
    Q_OBJECT

public:
    explicit WebThemeEditor(QWidget *parent = nullptr);
    ~WebThemeEditor() override;

    void setColorHarmony(const ColorHarmony &harmony);
    ColorHarmony colorHarmony() const;

    // color with the CMYK black 1 - level, its cyan, magenta and yellow kept, opaque.
    static QColor withBlackLevel(const QColor &color, double level);

protected slots:
    void onChangePredefinedPalette(int n);
    void onColorHarmonyChanged(const QColor &color);
    void onRuleHarmonyChanged(int index);
    void onCoefChanged(int n);
    void onBlackChanged(int n);
    void onMainColorChanged();
    void onColorChanged();
    void addCustomHarmony();
    void onRemoveHarmony();

private:
    void buildForm();
    void refreshHarmony();
    void updateColorButtons();
    void setRule(int rule);
    void refreshFavorites();

    ThemePalette m_palette;
    QColor m_mainColor = Qt::red;
    int m_rule = 0;
    double m_coef = 1.0;
    double m_blackLevel = 1.0;
    std::array<QColor, 5> m_buttonColors;

    QLabel *m_label = nullptr;
    std::array<PickerColorWidget *, 5> m_colorButtons{};
    QLabel *m_referenceLabel = nullptr;
    QGroupBox *m_harmonyBox = nullptr;
    QComboBox *m_ruleList = nullptr;
    HarmonyCircleWidget *m_circle = nullptr;
    QLabel *m_coefLabel = nullptr;
    QSlider *m_coefSlider = nullptr;
    QLabel *m_blackLabel = nullptr;
    QSlider *m_blackSlider = nullptr;
    QGroupBox *m_favoritesBox = nullptr;
    QLabel *m_favoritesLabel = nullptr;
    QComboBox *m_favorites = nullptr;
    StylizedGroupButton *m_favoriteButtons = nullptr;
    StylizedButton *m_addButton = nullptr;
    StylizedButton *m_removeButton = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
