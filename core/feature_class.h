// How the feature table knows the feature classes. Each class defines its record beside itself
// with IMPLEMENT_FEATURE_CLASS; the table refers to the records through weak declarations, so
// that while a class is not yet part of the module its record's address is null and the
// entries of that class create nothing.
#pragma once

#include "host/addin.h"

#define FEATURE_CLASS_RECORD_OF(name) featureClass##name

// At namespace scope of the table's source only: a weak declaration makes the record's
// definition weak too where both are seen.
#define DECLARE_FEATURE_CLASS(name) \
    extern const FEATURE_CLASS_RECORD FEATURE_CLASS_RECORD_OF(name) __attribute__((weak))

// In the class's source file, at namespace scope. The class declares
//     static IFeature* CreateObject();
//     const FEATURE_CLASS_RECORD* GetClassRecord();  (the dialog virtual of the window bases)
#define IMPLEMENT_FEATURE_CLASS(name)                                                          \
    extern const FEATURE_CLASS_RECORD FEATURE_CLASS_RECORD_OF(name) = {#name, sizeof(name), 0, \
                                                                       &name::CreateObject};   \
    const FEATURE_CLASS_RECORD* name::GetClassRecord() {                                       \
        return &FEATURE_CLASS_RECORD_OF(name);                                                 \
    }
