#pragma once
// "Set DVD Profiler Version": a modal question of the hidden features, which records the DVD Profiler
// version the user exchanges data with and whether to ask again. Nothing else in the program acts on it.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmSetProfilerVersion final : public QDialog {
    Q_OBJECT
public:
    explicit frmSetProfilerVersion(QWidget* parent = nullptr);

    // Owned by the main window; the choice as stored, then the texts of the current language.
    void Load();
    // Stores both settings and the main window's ProfilerVersion, and closes. Any other way out stores
    // nothing.
    void cb_continue_Click();

    void SetTextsSetProfilerVersionEnglish();
    void SetTextsSetProfilerVersionGerman();
    void SetTextsSetProfilerVersionDutch();

    // The check box as a stored number: 0 unticked, 1 ticked, 2 greyed.
    int RememberValue() const;

    QLabel* label_versionquestion = nullptr;
    QRadioButton* ob_profiler24 = nullptr;
    QRadioButton* ob_profiler25 = nullptr;
    QCheckBox* check_remember = nullptr;
    QPushButton* cb_continue = nullptr;
};
