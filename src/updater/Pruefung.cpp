/*
 * Checks and makes Ed25519 signatures and SHA-256 hashes with OpenSSL and Qt. SignaturGueltig
 * reads a PEM public key from memory and verifies one signature over the whole data. Signieren and
 * SchluesselErzeugen give signatures and new key pairs in PEM. Sha256Datei and DateiPasst compare
 * a file on disk with an expected size and hash. Each OpenSSL object is held in a unique_ptr with
 * its free function, so every early return releases what was made so far.
 */
#include "Pruefung.h"

#include "EingebauterSchluessel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace updater {

QByteArray EingebauterSchluessel()
{
    return QByteArray(kEingebauterSchluessel);
}

bool SignaturGueltig(const QByteArray& daten, const QByteArray& signatur, const QByteArray& schluesselPem)
{
    // An Ed25519 signature is always 64 bytes, so any other length fails here, before OpenSSL
    // parses the key. A missing key fails here as well.
    if (signatur.size() != 64 || schluesselPem.isEmpty())
        return false;
    // The memory BIO reads the PEM text where it lies. The key is parsed from it once and is not
    // kept after the call.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(schluesselPem.constData(), int(schluesselPem.size())),
                                                  &BIO_free);
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> schluessel(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // Only an Ed25519 key counts: a key of another kind is no key of ours.
    if (!schluessel || EVP_PKEY_id(schluessel.get()) != EVP_PKEY_ED25519)
        return false;
    // Ed25519 takes no digest, hence the null digest. It verifies in one shot over the whole
    // message, so there are no DigestVerifyUpdate calls.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, schluessel.get()) != 1)
        return false;
    // Only 1 means valid. 0 is a mismatch and a negative value is an error; both give false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signatur.constData()),
                            size_t(signatur.size()), reinterpret_cast<const unsigned char*>(daten.constData()),
                            size_t(daten.size())) == 1;
}

QByteArray Signieren(const QByteArray& daten, const QByteArray& privatPem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(privatPem.constData(), int(privatPem.size())),
                                                  &BIO_free);
    if (!bio)
        return QByteArray();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> schluessel(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!schluessel || EVP_PKEY_id(schluessel.get()) != EVP_PKEY_ED25519)
        return QByteArray();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Room for the 64 bytes of an Ed25519 signature. laenge goes in as the buffer's size and comes
    // back as the count written.
    QByteArray signatur(64, '\0');
    size_t laenge = size_t(signatur.size());
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, schluessel.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signatur.data()), &laenge,
                       reinterpret_cast<const unsigned char*>(daten.constData()), size_t(daten.size())) != 1)
        return QByteArray();
    // Trims the buffer to what EVP_DigestSign reports having written.
    signatur.resize(qsizetype(laenge));
    return signatur;
}

bool SchluesselErzeugen(QByteArray& privatPem, QByteArray& oeffentlichPem)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> paar(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                          &EVP_PKEY_free);
    if (!paar)
        return false;
    // Writes one PEM form into a fresh memory BIO and copies the text out. It gives an empty array
    // when the BIO or the writer fails.
    const auto pem = [](auto schreiben) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        if (!bio || schreiben(bio.get()) != 1)
            return QByteArray();
        char* daten = nullptr;
        // daten points into the BIO's own buffer, so the copy must be made before bio is freed at
        // the end of the lambda.
        const long laenge = BIO_get_mem_data(bio.get(), &daten);
        return QByteArray(daten, qsizetype(laenge));
    };
    // Written with no cipher and no passphrase, so the private PEM is plain text.
    privatPem = pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, paar.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    oeffentlichPem = pem([&](BIO* b) { return PEM_write_bio_PUBKEY(b, paar.get()); });
    // Both outputs are assigned even on failure; the result is true only when both hold text.
    return !privatPem.isEmpty() && !oeffentlichPem.isEmpty();
}

QString Sha256(const QByteArray& daten)
{
    // toHex writes lower-case digits, the form the header promises.
    return QString::fromLatin1(QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex());
}

QString Sha256Datei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the open file through to its end in blocks, so a large package is never held whole. A
    // read error gives "".
    if (!hash.addData(&datei))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool DateiPasst(const QString& pfad, qint64 groesse, const QString& sha256)
{
    const QFileInfo info(pfad);
    // The size test is cheap and comes first, so a file of the wrong length is never hashed. An
    // empty expected hash never matches.
    if (!info.isFile() || info.size() != groesse || sha256.isEmpty())
        return false;
    // An unreadable file hashes to "", which cannot equal the non-empty sha256 left after the
    // check above.
    return Sha256Datei(pfad).compare(sha256, Qt::CaseInsensitive) == 0;
}

}  // namespace updater
