#pragma once
// The modeless batch merge window "Batchlist for Cast/Crew Append": browse folders, build an ordered list
// of element-form cast or crew files, pick a mode and start a run (exchange/batch_runs). While it is open
// the autosave rests; its "(voice)" box changes the writer's duplicate merge.

#include <QDialog>
#include <QString>
#include <QStringList>

class Form1;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;

class frm_batchappend : public QDialog {
    Q_OBJECT
public:
    // Builds the controls only; Load does the rest once the window is registered.
    explicit frm_batchappend(QWidget* parent = nullptr);

    // Opening: autosave off, the lists and the stored settings, then the texts.
    void Load();

    // ---- Controls ------------------------------------------------------------------------------------
    QComboBox* DriveList = nullptr;
    QListWidget* DirList = nullptr;
    QListWidget* FileList = nullptr;
    QComboBox* combo_castmode = nullptr;
    QCheckBox* check_voicehandling = nullptr;
    QListWidget* list_mode = nullptr;
    QPushButton* cb_start = nullptr;
    QLineEdit* text_extension = nullptr;
    QPushButton* cb_addfile = nullptr;
    QPushButton* cb_addall = nullptr;
    QPushButton* cb_removefile = nullptr;
    QPushButton* cb_removeall = nullptr;
    QLabel* label_error = nullptr;
    QLabel* label_description = nullptr;
    QLabel* label_newtitle = nullptr;
    QLineEdit* text_newtitle = nullptr;
    QCheckBox* check_nameallxml = nullptr;
    QListWidget* list_files = nullptr;

    // True in cast mode, false in crew mode.
    bool CastModeOn = true;

    // ---- Folders and files ---------------------------------------------------------------------------
    // The folder list's folder and the file list's folder and pattern.
    QString DirListPath() const { return dirPath_; }
    void SetDirListPath(const QString& folder);
    QString FileListPath() const { return filePath_; }
    void SetFileListPath(const QString& folder);
    QString FileListPattern() const { return pattern_; }
    void RefreshFileList();
    // The entries of the batch list, in order.
    QStringList BatchEntries() const;

    // ---- Handlers ------------------------------------------------------------------------------------
    void list_mode_Click();
    void combo_castmode_Click();
    void DriveList_Change();
    void DirList_Click(QListWidgetItem* item);
    void text_extension_Validate();
    void cb_addfile_Click();
    void cb_addall_Click();
    void FileList_DblClick(QListWidgetItem* item);
    void cb_removefile_Click();
    void cb_removeall_Click();
    void list_files_DblClick(QListWidgetItem* item);
    void list_files_OLEDragDrop(const QMimeData& data);
    // Delete in the file list: the selected files off the disk after a question.
    void DeleteSelectedFiles();
    void cb_start_Click();

    void StatusListFiles(bool enabled);
    void StatusRemoveButtons(bool enabled);
    void StartManual(int mode);
    void StartAuto(int mode);

    void SetTextsBatchAppendEnglish();
    void SetTextsBatchAppendGerman();
    void SetTextsBatchAppendDutch();
    void SetTextsBatchAppendPortuguese();
    void SetTextsBatchAppendBrazilPortuguese();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The closing step (settings, autosave back) runs here: the main window's end destroys this window
    // without it.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Form1& Owner() const;
    void ApplyTexts(int language);
    bool AcceptFile(const QString& path) const;
    void AppendEntry(const QString& path);
    void ShowLastEntry();
    void FillDirList();
    // cb_start's own state, and Profiler 3 Mode over it: the runs need the element form.
    void SetStartEnabled(bool enabled);
    void UpdateStartButton();
    bool Profiler3ModeOn() const;
    bool HiddenModeSelected() const;

    QString dirPath_;
    QString filePath_;
    QString pattern_ = QStringLiteral("*.xml");
    bool startEnabled_ = true;
    bool closed_ = false;
    bool lastRunLostWrite_ = false;
};
