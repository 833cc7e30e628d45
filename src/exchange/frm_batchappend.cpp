#include "exchange/frm_batchappend.h"

#include "exchange/batch_host.h"
#include "exchange/batch_runs.h"
#include "exchange/intake.h"
#include "languages/batchappend_texts.h"
#include "languages/language.h"
#include "languages/localized_texts.h"
#include "languages/message_catalog.h"
#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/functions.h"
#include "platform/forms.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "platform/wait_cursor.h"
#include "platform/window_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace ImportExport;

namespace {

// The window's stored settings, section "BatchList".
constexpr QStringView BatchSection = u"BatchList";
constexpr QStringView CheckAllxmlKey = u"CheckAllxml";
constexpr QStringView ModeKey = u"Mode";
constexpr QStringView CastModeKey = u"CastMode";
constexpr QStringView LastPathKey = u"LastPath";

int ReadSetting(QStringView key, int defaultValue, int highest)
{
    const int value = SettingsStore::GetSettingInt(ProgramInfo::Title(), BatchSection.toString(), key.toString(), defaultValue);
    // A stored value no control can show is taken as never stored.
    return value < 0 || value > highest ? defaultValue : value;
}

QString Text(const std::optional<QString>& shortText)
{
    return shortText.value_or(QString());
}

QString AutoModeDescription(int mode)
{
    switch (mode) {
    case 1: return Text(Languages::GetLocalizedText(QStringLiteral("AutoMode1Desc")));
    case 2: return Text(Languages::GetLocalizedText(QStringLiteral("AutoMode2Desc")));
    case 3: return Text(Languages::GetLocalizedText(QStringLiteral("AutoMode3Desc")));
    default: return Text(Languages::GetLocalizedText(QStringLiteral("AutoMode4Desc")));
    }
}

// The batch list: full paths, dragged out as files.
class PathListBox final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QListWidgetItem* item : items)
            urls.append(QUrl::fromLocalFile(item->text()));
        data->setUrls(urls);
        return data;
    }
};

template <class T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frm_batchappend::frm_batchappend(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_batchappend"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    DriveList = Named(new QComboBox(this), "DriveList");
    DirList = Named(new QListWidget(this), "DirList");
    FileList = Named(new QListWidget(this), "FileList");
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    text_extension = Named(new QLineEdit(QStringLiteral("*.xml"), this), "text_extension");
    cb_addfile = Named(new QPushButton(this), "cb_addfile");
    cb_addall = Named(new QPushButton(this), "cb_addall");
    cb_removefile = Named(new QPushButton(this), "cb_removefile");
    cb_removeall = Named(new QPushButton(this), "cb_removeall");
    label_description = Named(new QLabel(this), "label_description");
    label_description->setWordWrap(true);
    combo_castmode = Named(new QComboBox(this), "combo_castmode");
    check_voicehandling = Named(new QCheckBox(QStringLiteral("(voice)"), this), "check_voicehandling");
    list_mode = Named(new QListWidget(this), "list_mode");
    label_error = Named(new QLabel(this), "label_error");
    label_error->setWordWrap(true);
    label_error->setStyleSheet(QStringLiteral("color: red"));
    label_newtitle = Named(new QLabel(this), "label_newtitle");
    text_newtitle = Named(new QLineEdit(this), "text_newtitle");
    text_newtitle->setMaxLength(55);
    check_nameallxml = Named(new QCheckBox(this), "check_nameallxml");
    check_nameallxml->setChecked(true);
    cb_start = Named(new QPushButton(this), "cb_start");
    list_files = Named(new PathListBox(this), "list_files");
    list_files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_files->setDragDropMode(QAbstractItemView::DragOnly);
    // Drops are taken by the event filter, so the view never moves its own items.
    list_files->setAcceptDrops(true);
    list_files->viewport()->setAcceptDrops(true);

    auto* grid = new QGridLayout(this);
    auto* browse = new QVBoxLayout;
    browse->addWidget(DriveList);
    browse->addWidget(DirList);
    browse->addWidget(FileList);
    browse->addWidget(text_extension);
    grid->addLayout(browse, 0, 0, 2, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cb_addfile, cb_addall, cb_removefile, cb_removeall})
        buttons->addWidget(button);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(label_description);
    options->addWidget(combo_castmode);
    options->addWidget(check_voicehandling);
    options->addWidget(list_mode);
    options->addWidget(label_error);
    options->addWidget(label_newtitle);
    options->addWidget(text_newtitle);
    options->addWidget(check_nameallxml);
    options->addWidget(cb_start);
    grid->addLayout(options, 0, 2, 2, 1);
    grid->addWidget(list_files, 2, 0, 1, 3);
    DirList->setMinimumSize(260, 140);
    FileList->setMinimumSize(260, 160);
    list_mode->setMinimumSize(260, 110);
    label_description->setMinimumWidth(260);
    list_files->setMinimumHeight(150);

    Languages::ApplyDesignTexts(Languages::BatchAppendTexts(),
                                Languages::WindowTextSetter(*this));

    connect(list_mode, &QListWidget::currentRowChanged, this, [this] { list_mode_Click(); });
    Forms::OnClick(combo_castmode, [this] { combo_castmode_Click(); });
    connect(DriveList, &QComboBox::activated, this, [this] { DriveList_Change(); });
    connect(DirList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { DirList_Click(item); });
    connect(FileList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { FileList_DblClick(item); });
    connect(list_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { list_files_DblClick(item); });
    connect(text_extension, &QLineEdit::editingFinished, this, [this] { text_extension_Validate(); });
    connect(cb_addfile, &QPushButton::clicked, this, [this] { cb_addfile_Click(); });
    connect(cb_addall, &QPushButton::clicked, this, [this] { cb_addall_Click(); });
    connect(cb_removefile, &QPushButton::clicked, this, [this] { cb_removefile_Click(); });
    connect(cb_removeall, &QPushButton::clicked, this, [this] { cb_removeall_Click(); });
    connect(cb_start, &QPushButton::clicked, this, [this] { cb_start_Click(); });
    for (QObject* watched : std::initializer_list<QObject*>{FileList, list_files, list_files->viewport(), text_extension, text_newtitle})
        watched->installEventFilter(this);
}

Form1& frm_batchappend::Owner() const
{
    return WindowRegistry::Instance().get<Form1>();
}

void frm_batchappend::Load()
{
    Form1& form = Owner();
    if (parentWidget() != &form)
        setParent(&form, windowFlags());
    form.UpdateAutosaveTimer();
    connect(form.mProfiler3Mode->action(), &QAction::changed, this, [this] { UpdateStartButton(); });

    check_nameallxml->setChecked(ReadSetting(CheckAllxmlKey, 1, 2) != 0);

    list_mode->addItem(Text(Languages::GetLocalizedText(QStringLiteral("ManualMode"))));
    const QString autoMode = Text(Languages::GetLocalizedText(QStringLiteral("AutoMode")));
    for (int mode = 1; mode <= 4; ++mode)
        list_mode->addItem(autoMode + QStringLiteral(" %1").arg(mode));
    if (form.shared.HiddenFeaturesEnabled)
        list_mode->addItem(Text(Languages::GetLocalizedText(QStringLiteral("IntegrateRegular"))));
    const int mode = ReadSetting(ModeKey, 0, list_mode->count() - 1);
    list_mode->setCurrentRow(mode);
    if (mode == 0)
        StatusRemoveButtons(false);

    combo_castmode->addItem(Text(Languages::GetLocalizedText(QStringLiteral("CastMode"))));
    combo_castmode->addItem(Text(Languages::GetLocalizedText(QStringLiteral("CrewMode"))));
    combo_castmode->setCurrentIndex(ReadSetting(CastModeKey, 0, 1));
    combo_castmode_Click();

    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && DriveList->findText(volume.rootPath()) < 0)
            DriveList->addItem(volume.rootPath());
    SetDirListPath(QDir::currentPath());
    const QString lastPath = SettingsStore::GetSetting(ProgramInfo::Title(), BatchSection.toString(), LastPathKey.toString(),
                                                       form.shared.InitLoadDir);
    if (!lastPath.isEmpty() && QFileInfo(lastPath).isDir())
        SetDirListPath(lastPath);

    switch (Languages::IndexOfLanguage(Languages::Language)) {
    case Languages::LangEnglish: SetTextsBatchAppendEnglish(); break;
    case Languages::LangGerman: SetTextsBatchAppendGerman(); break;
    case Languages::LangDutch: SetTextsBatchAppendDutch(); break;
    case Languages::LangPortuguese: SetTextsBatchAppendPortuguese(); break;
    case Languages::LangBrazilPortuguese: SetTextsBatchAppendBrazilPortuguese(); break;
    default: break;
    }

    setFixedSize(sizeHint());
    const QRect owner = form.frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
}

void frm_batchappend::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        Form1& form = Owner();
        const QString app = ProgramInfo::Title();
        const QString section = BatchSection.toString();
        QList<SettingsStore::Setting> settings{
            {section, CheckAllxmlKey.toString(), check_nameallxml->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}};
        // The hidden mode's index means nothing to a window opened without it.
        if (!form.shared.HiddenFeaturesEnabled)
            settings.append({section, ModeKey.toString(), QString::number(list_mode->currentRow())});
        settings.append({section, CastModeKey.toString(), QString::number(combo_castmode->currentIndex())});
        settings.append({section, LastPathKey.toString(), filePath_});
        SettingsStore::SaveSettings(app, settings);
        form.UpdateAutosaveTimer(true);
    }
    event->accept();
}

void frm_batchappend::reject()
{
    // Escape closes the window as its close button does, so the closing step runs.
    close();
}

// ---- Texts -----------------------------------------------------------------------------------------

void frm_batchappend::ApplyTexts(int language)
{
    Languages::ApplyTexts(Languages::BatchAppendTexts(), language,
                          Languages::WindowTextSetter(*this));
}

void frm_batchappend::SetTextsBatchAppendEnglish() { ApplyTexts(Languages::LangEnglish); }
void frm_batchappend::SetTextsBatchAppendGerman() { ApplyTexts(Languages::LangGerman); }
void frm_batchappend::SetTextsBatchAppendDutch() { ApplyTexts(Languages::LangDutch); }
void frm_batchappend::SetTextsBatchAppendPortuguese() { ApplyTexts(Languages::LangPortuguese); }
void frm_batchappend::SetTextsBatchAppendBrazilPortuguese() { ApplyTexts(Languages::LangBrazilPortuguese); }

// ---- Modes and button states -----------------------------------------------------------------------

void frm_batchappend::list_mode_Click()
{
    const int index = list_mode->currentRow();
    if (index == 0) {
        StatusListFiles(true);
        if (list_files->count() == 0)
            StatusRemoveButtons(false);
        label_error->setText(QString());
    } else if (index >= 1 && index <= 4) {
        SetStartEnabled(true);
        StatusListFiles(false);
        label_error->setText(AutoModeDescription(index));
    } else if (index == 5) {
        if (list_files->count() == 0)
            StatusRemoveButtons(false);
        StatusListFiles(true);
        label_error->setText(Text(Languages::GetLocalizedText(QStringLiteral("HiddenModeDesc"))));
    }
}

void frm_batchappend::combo_castmode_Click()
{
    CastModeOn = combo_castmode->currentIndex() == 0;
}

void frm_batchappend::StatusListFiles(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cb_addfile, cb_addall, cb_removefile, cb_removeall, list_files, FileList})
        control->setEnabled(enabled);
}

void frm_batchappend::StatusRemoveButtons(bool enabled)
{
    cb_removefile->setEnabled(enabled);
    cb_removeall->setEnabled(enabled);
    SetStartEnabled(enabled);
}

void frm_batchappend::SetStartEnabled(bool enabled)
{
    startEnabled_ = enabled;
    UpdateStartButton();
}

void frm_batchappend::UpdateStartButton()
{
    cb_start->setEnabled(startEnabled_ && !Profiler3ModeOn());
}

bool frm_batchappend::Profiler3ModeOn() const
{
    const Form1* form = WindowRegistry::Instance().ifLoaded<Form1>();
    return form && form->mProfiler3Mode->isChecked();
}

bool frm_batchappend::HiddenModeSelected() const
{
    const Form1* form = WindowRegistry::Instance().ifLoaded<Form1>();
    return form && form->shared.HiddenFeaturesEnabled && list_mode->count() > 0
        && list_mode->currentRow() == list_mode->count() - 1;
}

// ---- Folders and files -----------------------------------------------------------------------------

void frm_batchappend::DriveList_Change()
{
    const QString root = DriveList->currentText();
    const QStorageInfo volume(root);
    if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir())
        SetDirListPath(root);
    else
        SetDirListPath(dirPath_);
}

void frm_batchappend::SetDirListPath(const QString& folder)
{
    dirPath_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const int drive = DriveList->findText(QStorageInfo(dirPath_).rootPath());
    if (drive >= 0)
        DriveList->setCurrentIndex(drive);
    FillDirList();
    SetFileListPath(dirPath_);
}

void frm_batchappend::FillDirList()
{
    DirList->clear();
    QStringList chain;
    for (QDir dir(dirPath_);; ) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, DirList);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    DirList->setCurrentRow(DirList->count() - 1);
    for (const QString& path : ListSubfolders(dirPath_)) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + QFileInfo(path).fileName(), DirList);
        item->setData(Qt::UserRole, path);
    }
}

void frm_batchappend::DirList_Click(QListWidgetItem* item)
{
    if (item)
        SetDirListPath(item->data(Qt::UserRole).toString());
}

void frm_batchappend::SetFileListPath(const QString& folder)
{
    filePath_ = folder;
    RefreshFileList();
}

void frm_batchappend::RefreshFileList()
{
    FileList->clear();
    FileList->addItems(ListFolderFiles(filePath_, pattern_));
}

void frm_batchappend::text_extension_Validate()
{
    const QString text = text_extension->text();
    // Compared as the command line's word is: in any letter case.
    if (text.compare(u"mantle", Qt::CaseInsensitive) == 0) {
        functions::ShowHiddenFeatures(Owner(), true);
        list_mode->addItem(Text(Languages::GetLocalizedText(QStringLiteral("IntegrateRegular"))));
        text_extension->setText(pattern_);
        return;
    }
    pattern_ = text;
    RefreshFileList();
}

QStringList frm_batchappend::BatchEntries() const
{
    QStringList entries;
    for (int i = 0; i < list_files->count(); ++i)
        entries.append(list_files->item(i)->text());
    return entries;
}

bool frm_batchappend::AcceptFile(const QString& path) const
{
    return IsCastCrewFile(path, CastModeOn, !CastModeOn);
}

void frm_batchappend::AppendEntry(const QString& path)
{
    list_files->addItem(path);
    StatusRemoveButtons(true);
}

void frm_batchappend::ShowLastEntry()
{
    if (list_files->count() > 0)
        list_files->scrollToItem(list_files->item(list_files->count() - 1));
}

void frm_batchappend::cb_addfile_Click()
{
    const QDir folder(filePath_);
    for (int i = 0; i < FileList->count(); ++i) {
        QListWidgetItem* item = FileList->item(i);
        if (!item->isSelected())
            continue;
        const QString path = folder.filePath(item->text());
        if (AcceptFile(path))
            AppendEntry(path);
        else
            label_error->setText(Text(CastModeOn ? Languages::GetLocalizedText(QStringLiteral("NoCast")) : Languages::GetLocalizedText(QStringLiteral("NoCrew"))));
    }
    ShowLastEntry();
}

void frm_batchappend::cb_addall_Click()
{
    const QDir folder(filePath_);
    for (int i = 0; i < FileList->count(); ++i) {
        const QString path = folder.filePath(FileList->item(i)->text());
        if (AcceptFile(path))
            AppendEntry(path);
    }
    ShowLastEntry();
}

void frm_batchappend::FileList_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString path = QDir(filePath_).filePath(item->text());
    if (AcceptFile(path)) {
        AppendEntry(path);
        label_error->setText(QString());
    } else {
        label_error->setText(Text(CastModeOn ? Languages::GetLocalizedText(QStringLiteral("NoCast")) : Languages::GetLocalizedText(QStringLiteral("NoCrew"))));
    }
    ShowLastEntry();
}

void frm_batchappend::cb_removefile_Click()
{
    for (int i = list_files->count() - 1; i >= 0; --i)
        if (list_files->item(i)->isSelected())
            delete list_files->takeItem(i);
    if (list_files->count() == 0) {
        cb_removefile->setEnabled(false);
        cb_removeall->setEnabled(false);
        if (list_mode->currentRow() == 0)
            SetStartEnabled(false);
    }
}

void frm_batchappend::cb_removeall_Click()
{
    list_files->clear();
    StatusRemoveButtons(false);
}

void frm_batchappend::list_files_DblClick(QListWidgetItem* item)
{
    if (item)
        Owner().LoadDataFile(item->text(), false);
}

void frm_batchappend::list_files_OLEDragDrop(const QMimeData& data)
{
    for (QString path : DroppedFiles(data)) {
        if (path.startsWith(u'"'))
            path = path.mid(1, path.size() - 2);
        if (AcceptFile(path))
            AppendEntry(path);
    }
}

void frm_batchappend::DeleteSelectedFiles()
{
    const QList<QListWidgetItem*> selected = FileList->selectedItems();
    if (selected.isEmpty())
        return;
    if (Languages::ShowLocalizedMessage(QStringLiteral("DeleteFiles")) != Prompts::vbYes)
        return;
    const QDir folder(filePath_);
    for (const QListWidgetItem* item : selected) {
        const QString path = folder.filePath(item->text());
        // The folder's write permission would let a read-only file go: it is kept, as it would be elsewhere.
        if (QFileInfo(path).isWritable())
            QFile::remove(path);
    }
    RefreshFileList();
}

bool frm_batchappend::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == FileList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            cb_addfile_Click();
            return true;
        }
        if (watched == FileList && key == Qt::Key_Delete) {
            DeleteSelectedFiles();
            return true;
        }
        if (watched == list_files && key == Qt::Key_Delete) {
            cb_removefile_Click();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && (box == text_extension || box == text_newtitle)) {
            // After the click that brought the focus has placed the caret.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched == list_files->viewport()) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // A drag out of the list itself would only add its own entries again.
            if (drag->source() != list_files && drag->mimeData()->hasUrls())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == list_files->viewport()) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() != list_files)
                list_files_OLEDragDrop(*drop->mimeData());
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Start -----------------------------------------------------------------------------------------

void frm_batchappend::cb_start_Click()
{
    if (Profiler3ModeOn())
        return;
    const bool hidden = HiddenModeSelected();
    if (text_newtitle->text().isEmpty() && !hidden
        && Languages::ShowLocalizedMessage(QStringLiteral("NoTitle")) == Prompts::vbNo)
        return;
    lastRunLostWrite_ = false;
    const int index = list_mode->currentRow();
    if (index == 0)
        StartManual(0);
    else if (index >= 1 && index <= 4)
        StartAuto(index);
    else if (hidden)
        StartManual(1);
    if (!lastRunLostWrite_)
        Languages::ShowLocalizedMessage(QStringLiteral("Finished"));
}

namespace {

BatchRun RunOf(const frm_batchappend& window)
{
    BatchRun run;
    run.castMode = window.CastModeOn;
    run.title = window.text_newtitle->text();
    run.nameAllXml = window.check_nameallxml->isChecked();
    run.folder = window.DirListPath();
    run.pattern = window.FileListPattern();
    run.entries = window.BatchEntries();
    return run;
}

} // namespace

void frm_batchappend::StartManual(int mode)
{
    Form1BatchHost host(Owner());
    const BatchOutcome outcome = BatchRuns(host, RunOf(*this)).StartManual(mode);
    if (!outcome.labelError.isEmpty())
        label_error->setText(outcome.labelError);
    lastRunLostWrite_ = lastRunLostWrite_ || outcome.writeLost;
    RefreshFileList();
}

void frm_batchappend::StartAuto(int mode)
{
    const WaitCursor wait;
    const BatchRun run = RunOf(*this);
    Form1BatchHost host(Owner());
    const BatchOutcome outcome = BatchRuns(host, run).StartAuto(mode);
    lastRunLostWrite_ = lastRunLostWrite_ || outcome.writeLost;
    SetFileListPath(run.folder);
}
