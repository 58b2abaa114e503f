// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ExerciseRecords: the record of every finished exercise, by exercise number: its Complete log, CR LF, and
// its Error log. Numbers 0 to 10000 always exist; the store grows past them rather than refuse a record.

#include <QString>
#include <vector>

namespace mathdrill {

class ExerciseRecords {
public:
    static constexpr int kFirstCapacity = 10001;

    ExerciseRecords() { clear(); }
    void clear() { records_.assign(kFirstCapacity, QString()); }
    void set(int number, const QString& record);
    QString at(int number) const;
    int size() const { return static_cast<int>(records_.size()); }

private:
    std::vector<QString> records_;
};

}  // namespace mathdrill
