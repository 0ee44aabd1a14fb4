/*
 * Creates the 68 file-type objects held by the exported properties and releases them again, driven
 * by one table whose rows pair each property with its name, extensions, Mac type and Mac creator.
 * _Initialize walks the rows in order, fills each property with a new FileType and sets its four
 * values before calling ToString; Release walks the same rows and resets each property. Between
 * the two calls every property listed in the table is non-null; before _Initialize and after
 * Release each is null. All returns a separate fixed list of the names and does not read the
 * table, so a name changed in one place must be changed in the other.
 */
#include "engine/FileTypes1.h"

#include "platform/RuntimeException.h"

#include <array>

namespace FileTypes1 {

// Each property starts null and is filled only by _Initialize through its row in kRows; a
// property's name need not match its row's name, e.g. pVideo holds "Video/FLC" and pVIDEO_TS holds
// "special/folder".
Property pVideoMp4;
Property pVideoXMsWmv;
Property pVideoAvi;
Property pAudioM4a;
Property pAudioAiff;
Property pAudioAac;
Property pAudioMp3;
Property pAudioWav;
Property pMpeg;
Property pVideoFlv;
Property pAudioFlac;
Property pAudioOgg;
Property pVideoMov;
Property pVideoDv;
Property pAudioAc3;
Property pAudioMp1;
Property pAudioApe;
Property pAudioWavpack;
Property pVideoVob;
Property pVideo3gp;
Property pVideoMkv;
Property pVideoMod;
Property pVideo3g2;
Property pVideoMtv;
Property pVideoRoq;
Property pVideoGsm;
Property pVideoMj2;
Property pAudioMpc;
Property pAudioDca;
Property pAudioEac3;
Property pVideoMm;
Property pVideoM2t;
Property pVideoM2ts;
Property pVideoTod;
Property pVideoMTS;
Property pVideoSwf;
Property pVideoNuv;
Property pVideoPva;
Property pVideoNsv;
Property pVideoMvi;
Property pAudioMlp;
Property pVidioFlic;
Property pVideoDxa;
Property pVideoAvs;
Property pVideo;
Property pVideoMXF;
Property pVideoTS;
Property pVideoDVD;
Property pVideoDIVX;
Property pVideoXVID;
Property pVideoH264;
Property pVideoSMK;
Property pVideoQCP;
Property pAudioOMA;
Property pAudioSOX;
Property pAudioOGM;
Property pAudioOGV;
Property pVideoTRP;
Property pVideoWEBM;
Property pVideoRM;
Property pAudioR3D;
Property pVideoVDR;
Property pVideoEVO;
Property pVideoGxf;
Property pFFmpeg;
Property pVideoCavs;
Property pVIDEO_TS;
Property pVideo264;

namespace {

// One table row; its string pointers refer to U-prefixed literals, which have static storage, so
// they stay valid for the whole program. Adding a row means raising the array size 68, declaring
// the property in the header and adding the name to All.
struct Row {
    // The global property this row fills in _Initialize and resets in Release.
    Property* property;
    const char32_t* name;
    const char32_t* extensions;
    const char32_t* macType;
    const char32_t* macCreator;
};

// Every value registers exactly as it stands, odd ones included (".avi"
// twice, "FFMPEG" without a dot, the trailing spaces, the two empty values).
const std::array<Row, 68> kRows = {{
    {&pVideoMp4, U"video/mp4", U".mp4;.m4v", U"mpg4", U"TVOD"},
    {&pVideoXMsWmv, U"video/x-ms-wmv", U".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", U"ASF_",
     U"TVOD"},
    {&pVideoAvi, U"video/avi", U".avi;.vfw;.avi", U"VfW ", U"TVOD"},
    {&pAudioM4a, U"audio/m4a", U".m4a;.m4r", U"M4A ", U"hook"},
    {&pAudioAiff, U"audio/aiff", U".aiff;.aif;.aifc;.cdda", U"AIFF", U"TVOD"},
    {&pAudioAac, U"audio/aac", U".aac;.adts", U"adts", U"TVOD"},
    {&pAudioMp3, U"audio/mp3", U".mp3;.swa", U"Mp3 ", U"TVOD"},
    {&pAudioWav, U"audio/wav", U".wav;.bwf", U".WAV", U"TVOD"},
    {&pMpeg, U"video/mpeg", U".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa",
     U"MPEG", U"TVOD"},
    {&pVideoFlv, U"video/flv", U".flv", U"FLV", U"TVOD"},
    {&pAudioFlac, U"audio/flac", U".flac", U"FLAC", U"TVOD"},
    {&pAudioOgg, U"audio/ogg", U".ogg", U"OGG", U"TVOD"},
    {&pVideoMov, U"video/mov", U".mov", U"MOV", U"TVOD"},
    {&pVideoDv, U"video/dv", U".dv", U"DV", U"TVOD"},
    {&pAudioAc3, U"audio/ac3", U".ac3", U"AC3", U"TVOD"},
    {&pAudioMp1, U"audio/mp1", U".mp1", U"MP1", U"TVOD"},
    {&pAudioApe, U"audio/ape", U".ape", U"APE", U"TVOD"},
    {&pAudioWavpack, U"audio/wavpack", U".wv", U"WV", U"TVOD"},
    {&pVideoVob, U"video/vob", U".vob", U"VOB", U"TVOD"},
    {&pVideo3gp, U"video/3gp", U".3gp", U"3GP", U"TVOD"},
    {&pVideoMkv, U"video/mkv", U".mkv", U"MKV", U"TVOD"},
    {&pVideoMod, U"video/mod", U".mod", U"MOD", U"TVOD"},
    {&pVideo3g2, U"video/3g2", U".3g2", U"3g2", U"TVOD"},
    {&pVideoMtv, U"video/mtv", U".mtv", U"MTV", U"TVOD"},
    {&pVideoRoq, U"video/roq", U".roq", U"ROQ", U"TVOD"},
    {&pVideoGsm, U"video/gsm", U".gsm", U"GSM", U"TVOD"},
    {&pVideoMj2, U"video/mj2", U".mj2", U"MJ2", U"TVOD"},
    {&pAudioMpc, U"audio/mpc", U".mpc", U"MPC", U"TVOD"},
    {&pAudioDca, U"audio/dca", U".dca", U"DCA", U"TVOD"},
    {&pAudioEac3, U"Audio/eac3", U".eac3", U"EAC3", U"TVOD"},
    {&pVideoMm, U"Video/mm", U".mm", U"MM", U"TVOD"},
    {&pVideoM2t, U"Video/m2t", U".m2t", U"M2T", U"TVOD"},
    {&pVideoM2ts, U"Video/m2ts", U".m2ts", U"M2TS", U"TVOD"},
    {&pVideoTod, U"Video/tod", U".tod", U"TOD", U"TVOD"},
    {&pVideoMTS, U"Video/mts", U".mts", U"MTS", U"TVOD"},
    {&pVideoSwf, U"Video/swf", U".swf", U"SWF", U"TVOD"},
    {&pVideoNuv, U"Video/nuv", U".nuv", U"NUV", U"TVOD"},
    {&pVideoPva, U"Video/pva", U".pva", U"PVA", U"TVOD"},
    {&pVideoNsv, U"Video/nsv", U".nsv", U"NSV", U"TVOD"},
    {&pVideoMvi, U"Video/mvi", U".mvi", U"MVI", U"TVOD"},
    {&pAudioMlp, U"Audio/mlp", U".mlp", U"MLP", U"TVOD"},
    {&pVidioFlic, U"Vidio/flic", U".flic;.fli", U"FLIC", U"TVOD"},
    {&pVideoDxa, U"Video/dxa", U".dxa", U"DXA", U"TVOD"},
    {&pVideoAvs, U"Video/avs", U".avs", U"AVS", U"TVOD"},
    {&pVideo, U"Video/FLC", U".flc", U"FLC", U"TVOD"},
    {&pVideoMXF, U"Video/MXF", U".mxf", U"MXF", U"TVOD"},
    {&pVideoTS, U"Video/TS", U".ts", U"TS", U"TVOD"},
    {&pVideoDVD, U"Video/DVD", U".dvd", U"DVD", U"TVOD"},
    {&pVideoDIVX, U"Video/DIVX", U".divx", U"DIVX", U"TVOD"},
    {&pVideoXVID, U"Video/XVID", U".xvid", U"XVID", U"TVOD"},
    {&pVideoH264, U"Video/H264", U".h264", U"H264", U"TVOD"},
    {&pVideoSMK, U"Video/SMK", U".smk", U"SMK", U"TVOD"},
    {&pVideoQCP, U"Video/QCP", U".qcp", U"QCP", U"TVOD"},
    {&pAudioOMA, U"Audio/OMA", U".oma", U"OMA", U"TVOD"},
    {&pAudioSOX, U"Audio/SOX", U".sox", U"SOX", U"TVOD"},
    {&pAudioOGM, U"Audio/OGM", U".ogm", U"OGM", U"TVOD"},
    {&pAudioOGV, U"Audio/OGV", U".ogv", U"OGV", U"TVOD"},
    {&pVideoTRP, U"Video/TRP", U".trp", U"TRP", U"TVOD"},
    {&pVideoWEBM, U"Video/WEBM", U".webm", U"WEBM", U"TVOD"},
    {&pVideoRM, U"Video/RM", U".rm", U"RM", U"TVOD"},
    {&pAudioR3D, U"Audio/R3D", U".r3d", U"R3D", U"TVOD"},
    {&pVideoVDR, U"Video/VDR", U".vdr", U"VDR", U"TVOD"},
    {&pVideoEVO, U"Video/EVO", U".evo", U"EVO", U"TVOD"},
    {&pVideoGxf, U"Video/gxf", U".gxf", U"GXF", U"TVOD"},
    {&pFFmpeg, U"FFmpeg", U"FFMPEG", U"FFmpeg", U"TVOD"},
    {&pVideoCavs, U"Video/cavs", U".cavs", U"CAVS", U"TVOD"},
    {&pVIDEO_TS, U"special/folder", U"", U"fold", U"MACS"},
    {&pVideo264, U"Video/264", U".264", U"", U"TVOD"},
}};

// Reaches the FileType a property owns through Need, with "file type not created" as the message;
// each setter call in _Initialize goes through it afresh.
platform::FileType& Held(Property& property) {
    return *platform::Need(property, "file type not created");
}

} // namespace

// Assigning a new FileType to a property destroys the one it held before, so a second call
// replaces the objects held rather than adding to them.
void _Initialize() {
    // Rows are handled in table order, so types are created and registered in that order,
    // pVideoMp4 first and pVideo264 last.
    for (const Row& row : kRows) {
        *row.property = std::make_unique<platform::FileType>();
        // The four setters all run before the ToString call below, so the type carries its full
        // set of values when that call is made.
        Held(*row.property).SetName(row.name);
        Held(*row.property).SetExtensions(row.extensions);
        Held(*row.property).SetMacType(row.macType);
        Held(*row.property).SetMacCreator(row.macCreator);
        Held(*row.property).ToString(); // registers it
    }
}

// Kept by hand in step with the names in kRows; adding, removing or renaming a row means editing
// this string too, since nothing checks the two against each other.
platform::String All() {
    return U"video/mp4;video/x-ms-wmv;video/avi;audio/m4a;audio/aiff;audio/aac;audio/mp3;"
           U"audio/wav;video/mpeg;video/flv;audio/flac;audio/ogg;video/mov;video/dv;"
           U"audio/ac3;audio/mp1;audio/ape;audio/wavpack;video/vob;video/3gp;video/mkv;"
           U"video/mod;video/3g2;video/mtv;video/roq;video/gsm;video/mj2;audio/mpc;"
           U"audio/dca;Audio/eac3;Video/mm;Video/m2t;Video/m2ts;Video/tod;Video/mts;"
           U"Video/swf;Video/nuv;Video/pva;Video/nsv;Video/mvi;Audio/mlp;Vidio/flic;"
           U"Video/dxa;Video/avs;Video/FLC;Video/MXF;Video/TS;Video/DVD;Video/DIVX;"
           U"Video/XVID;Video/H264;Video/SMK;Video/QCP;Audio/OMA;Audio/SOX;Audio/OGM;"
           U"Audio/OGV;Video/TRP;Video/WEBM;Video/RM;Audio/R3D;Video/VDR;Video/EVO;"
           U"Video/gxf;FFmpeg;Video/cavs;special/folder;Video/264;";
}

// Resetting destroys each FileType and leaves its property null; resetting a property that is
// already null does nothing, so calling Release twice, or before _Initialize, changes nothing
// further.
void Release() {
    for (const Row& row : kRows)
        row.property->reset();
}

} // namespace FileTypes1

// The global-namespace entry point for start-up; it only forwards to FileTypes1::_Initialize.
void _InitFileTypes() {
    FileTypes1::_Initialize();
}
