// A main window on fixture data: a temporary folder with a Files/ folder that
// holds the chosen definitions files of the sample data (with their
// suggestion files), and a settings file
// of its own, so no test reads or writes the user's settings. Also the error
// boxes a window shows, noted instead of shown.
#pragma once

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <span>

#include "GuardedCall.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "SettingsStore.h"

#ifndef LEXIVANE_SAMPLE_DIR
#error "LEXIVANE_SAMPLE_DIR must name the compiled sample data"
#endif

class FormFixture {
  public:
    static inline const QString KeyPath = QStringLiteral("Software\\Lexivane");
    static inline const QString ValueName = QStringLiteral("Language");

    // Copies the sample definitions files of the given languages.
    explicit FormFixture(const QStringList& languages = AllLanguages()) {
        QDir().mkpath(DataPath());
        for (const QString& language : languages) {
            for (const QString& extension : {QStringLiteral(".dat"), QStringLiteral(".keys")}) {
                QFile::copy(SampleFile(language + extension), DataPath() + language + extension);
            }
        }
        // The suggestions' base forms, for every language.
        QFile::copy(SampleFile(QStringLiteral("BaseForms.keys")),
                    DataPath() + QStringLiteral("BaseForms.keys"));
        QFile index(SampleFile(QStringLiteral("index.img"), false));
        if (index.open(QIODevice::ReadOnly)) indexImage = index.readAll();
    }

    static QStringList AllLanguages() {
        QStringList names;
        for (const lexivane::Language& language : lexivane::Languages) {
            names.append(QString::fromLatin1(language.name));
        }
        return names;
    }

    bool IsValid() const { return root.isValid() && !indexImage.isEmpty(); }
    QString Folder() const { return root.path(); }
    QString DataPath() const { return root.path() + QStringLiteral("/Files/"); }
    QString SettingsFile() const { return root.path() + QStringLiteral("/config/Lexivane.conf"); }

    void SaveLanguage(const QString& name) const {
        RegWriteString(SettingsFile(), KeyPath, ValueName, name);
    }
    // "<none>" when nothing is saved.
    QString SavedLanguage() const {
        return RegReadString(SettingsFile(), KeyPath, ValueName, QStringLiteral("<none>"));
    }

    // Another index image (with definitions files of its own in DataPath()).
    void UseIndexImage(const QByteArray& image) { indexImage = image; }

    TMainFormOptions Options() const {
        TMainFormOptions options;
        options.DataPath = DataPath();
        options.IndexImage = std::span<const uint8_t>(
            reinterpret_cast<const uint8_t*>(indexImage.constData()), indexImage.size());
        options.SettingsFile = SettingsFile();
        return options;
    }

    std::unique_ptr<TMainForm> Create() const { return std::make_unique<TMainForm>(Options()); }

    // Created and shown, as the program starts.
    std::unique_ptr<TMainForm> Show() const {
        auto form = Create();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
        return form;
    }

  private:
    static QString SampleFile(const QString& name, bool inFiles = true) {
        return QStringLiteral(LEXIVANE_SAMPLE_DIR) +
               (inFiles ? QStringLiteral("/Files/") : QStringLiteral("/")) + name;
    }

    QTemporaryDir root;
    QByteArray indexImage;
};

// Notes the messages of the error boxes while it lives.
class ErrorBoxes {
  public:
    ErrorBoxes() {
        SetErrorBoxHandler([this](QWidget*, const QString& message) { messages.append(message); });
    }
    ~ErrorBoxes() { SetErrorBoxHandler(nullptr); }

    QStringList messages;
};

// The rows the grid holds, as key=value strings.
inline QStringList GridRows(const TMainForm& form) {
    QStringList rows;
    const ResultModel* model = form.VList->Rows();
    for (int row = 0; row < model->Count(); ++row) {
        rows.append(model->Cell(0, row) + QLatin1Char('=') + model->Cell(1, row));
    }
    return rows;
}
