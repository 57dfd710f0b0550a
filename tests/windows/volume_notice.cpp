// Test helper: broadcasts the notice that the volume of a drive letter was
// removed, as the system does when a disc leaves its drive.
//   volume_notice D
#include <windows.h>

#include <dbt.h>

#include <cwctype>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || !std::iswalpha(argv[1][0])) return 2;
    DEV_BROADCAST_VOLUME volume{};
    volume.dbcv_size = sizeof volume;
    volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    volume.dbcv_unitmask = 1u << (std::towupper(argv[1][0]) - L'A');
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(HWND_BROADCAST, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
                               reinterpret_cast<LPARAM>(&volume), SMTO_ABORTIFHUNG, 5000, &answer)
               ? 0
               : 1;
}
