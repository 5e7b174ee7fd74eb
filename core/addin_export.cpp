// The module's one export: the host reaches the add-in object through it.
#define QV_EXPORT extern "C" __attribute__((visibility("default")))

QV_EXPORT void* Addin_GetObject() {
    return nullptr;
}
