/*
 * Looks the services up again through the host already kept, answering TRUE even when there is
 * none.
 */
#include "core/function_feature.h"

BOOL CFunctionFeature::AttachServices() {
    m_services.Attach(m_services.m_pHost);
    return TRUE;
}
