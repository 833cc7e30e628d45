#include "mainwindow/functions.h"

#include "mainwindow/form1.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"

namespace functions {

int BoolToNumber(bool value)
{
    return value ? 1 : 0;
}

QVariant BoolToNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return BoolToNumber(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        // True is -1 when compared as a number.
        const double number = value.toDouble();
        if (number == -1.0)
            return 1;
        if (number == 0.0)
            return 0;
        return {};
    }
    default:
        return {};
    }
}

void BuildWindowTitle(Form1& form)
{
    form.shared.DefaultWindowTitle = ProgramInfo::Title() + QStringLiteral(" v") + ProgramInfo::Version();
}

void ApplyWindowTitle(Form1& form)
{
    form.setWindowTitle(form.shared.DefaultWindowTitle);
}

void ShowHiddenFeatures(Form1& form, bool show)
{
    form.menu_crypt->setVisible(show);
    form.menu_styleconfigurator->setVisible(false);
    form.menu_setprofilerversion->setVisible(show);
    form.menu_findreplace->setVisible(show);
    form.shared.HiddenFeaturesEnabled = show;
}

QString LanguageForLangId(int langId)
{
    const int primary = langId & 0x1FF;
    if (primary == 0x07)
        return QStringLiteral("German");
    if (primary == 0x13)
        return QStringLiteral("Dutch");
    if (langId == 0x0816)
        return QStringLiteral("Portuguese");
    if (langId == 0x0416)
        return QStringLiteral("BrazilPortuguese");
    return QStringLiteral("English");
}

} // namespace functions
