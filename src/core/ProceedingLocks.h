#pragma once

// The settings of a proceeding that its page no longer lets change, and
// that a copy from another proceeding keeps as they are: the unit type
// (with its subtype) once control reports chose their surveys by it, the
// administration once goals were written for it. Throws Db::Error when the
// database cannot answer.
struct ProceedingLocks {
    bool type = false;
    bool administration = false;

    static ProceedingLocks Of(int proceeding);
};
