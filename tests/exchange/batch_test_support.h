#pragma once
// The batch tests' folder trees: fixture trees copied into a temporary folder, files read back as bytes,
// and the runs' host over a real main window.

#include "common/test_files.h"
#include "exchange/batch_host.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A copy of tests/fixtures/batch/<name> in a temporary folder of its own.
class FixtureTree {
public:
    explicit FixtureTree(const QString& name);
    QString path(const QString& relative = QString()) const;

private:
    QTemporaryDir dir_;
};

// tests/fixtures/batch/expected/<name>.
QByteArray ExpectedBytes(const QString& name);

class Form1;
// The runs need the element form; the program starts in Profiler 3 Mode.
void UseElementForm(Form1& form);

// The main window's host with the list emptied as the row commands empty it: the runs rely on nothing else
// of it, and the row commands are not this module's to test.
class TestBatchHost final : public ImportExport::Form1BatchHost {
public:
    using Form1BatchHost::Form1BatchHost;
    void ClearSheet() override;
};
