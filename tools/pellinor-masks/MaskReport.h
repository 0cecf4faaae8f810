#pragma once
// The report of pellinor-masks: the masks of a mask database as a tree with their controls, and
// the inconsistencies of its data. It reads the tables as they are, so that it can describe a
// database that the program would refuse.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

struct MaskReport {
    QStringList tree;       // printed lines
    QStringList problems;   // one line per inconsistency
};

// Reads the database at path; a database that cannot be read at all raises vb::VbError.
// knownFields: the registry's field names, when known.
MaskReport BuildMaskReport(const QString& path, const std::optional<QSet<QString>>& knownFields);

// The field names of the registry table (first column; "#" starts a comment line).
std::optional<QSet<QString>> ReadFieldNames(const QString& path);
